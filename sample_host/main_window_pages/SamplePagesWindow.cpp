/*
 * Puts a sidebar and its tab view into a window, fills them with the pages of the factories it was
 * given, and answers what those pages ask for through the shared mediators. loadWindow() makes the
 * sidebar that windowDidLoad() then connects and fills. showPages() is the way in for scenes: it
 * builds the window, shows it, and only then selects a page.
 */
#include "sample_host/main_window_pages/SamplePagesWindow.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLNavigationContainerView.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "foundation/MainQueue.h"
#include "main_window_pages/placeholder/OLMainWindowPlaceholderViewControllerFactory.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

SamplePagesWindow::SamplePagesWindow(std::shared_ptr<SamplePages> pages, PageServices services,
                                     SidebarItemFactories factories)
    : m_pages(std::move(pages))
    , m_services(std::move(services))
    , m_factories(std::move(factories))
{
}

QWidget* SamplePagesWindow::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_ORVALINK_TITLE);
    window()->setContentSize({1000, 570});

    auto* tabView = new OLTabView;
    m_sidebar = make<OLSidebarViewController>(tabView);

    auto* logo = new OLCompactButton(L10nGlobal::IDS_ORVALINK_TITLE);
    logo->setImages(icon(u"main_window/logo_standard"_s), icon(u"main_window/logo_standard_compact"_s));
    onClick(logo, [] { Desktop::current().openURL(Addresses::current().website); });

    using namespace ui;
    auto* navigation = new OLNavigationContainerView(m_sidebar->view(), logo);
    return Row{navigation, grow(tabView)}.gap(Gap::None).align(Align::Fill);
}

void SamplePagesWindow::windowDidLoad()
{
    // The pages were built from the same mediators, so their requests reach this window. It
    // registers with weak references, which leave its lifetime to its owners.
    m_services.loginMediator->delegate = weakFrom(this);
    m_services.discoveryMediator->delegate = weakFrom(this);
    m_services.sidebarSelectionMediator->delegate = m_sidebar;

    OLMainWindowPlaceholderViewControllerFactory placeholder(m_pages->globalAccountState, m_services.loginMediator);
    m_sidebar->setPlaceholderViewController(placeholder.newPlaceholderViewController());
    for (const auto& factory : m_factories)
        m_sidebar->addSidebarItem(factory->newSidebarItemViewController());
}

void SamplePagesWindow::logInWithReason(const std::optional<QString>&, OLWindow*, Callback<void(bool)> callback)
{
    // The answer is queued, so the caller has returned before its callback runs. The reason and
    // the target window are not used, and the callback gets true once signIn() has been called.
    dispatchAsync(this, [this, callback] {
        m_pages->login->signIn();
        callback(true);
    });
}

void SamplePagesWindow::createAccount()
{
    Desktop::current().openURL(Addresses::current().registrationPage());
}

void SamplePagesWindow::requestDiscoveryWindow()
{
    const auto dialog = make<OLPartnerListDiscoverySelectViewController>(
        discoveryViewModelFactory(m_pages->account).newPLDiscoveryViewModel(), m_services.accountPictureLoaderFactory,
        nullptr);
    dialog->okButtonText.set(L10nGlobal::IDS_ADD);
    dialog->discoverNearbyOrvalink();
    OLViewContainerWindowController::show(dialog);
}

std::shared_ptr<SamplePagesWindow> showPages(Stage& stage, const OLMainWindowTabIdentifier& selected,
                                             const std::shared_ptr<SamplePages>& pages, const PageServices& services)
{
    // Copying the services copies shared pointers. The window and the page factories therefore
    // hold the same mediators, without which the window would answer requests that no page sends.
    auto controller = make<SamplePagesWindow>(pages, services, pages->pageFactories(services));
    stage.show(controller);
    // The sidebar is null until the window has loaded, so the selection has to come after the
    // window is shown.
    controller->sidebar()->selectSidebarItemWithIdentifier(selected);
    stage.settle();
    return controller;
}

} // namespace ol::sample
