/*
 * Runs Prime's main window: the sidebar with its pages, the toolbar, the touch bar and the
 * secondary windows. Loading builds the sidebar and toolbar first, because the permission check
 * and the observers work on them. Changes to the visible tabs then add or remove sidebar items,
 * and the selected page travels back to the view model to be restored later. Window events are
 * passed on to the view models, which also call this controller as their delegate.
 */
#include "shell/main_windows/OLMainWindowPrimeController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "core_ui/windows/BackgroundDrag.h"
#include "core_ui/windows/OLMainWindow.h"
#include "dialogs/about/OLAboutDialogWindowController.h"
#include "dialogs/feedback/OLFeedbackWindowControllerFactory.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "os_permissions/OLOSPermissionsWindowController.h"
#include "shell/PrimeTexts.h"
#include "shell/ShellTexts.h"
#include "shell/main_windows/InstantConnectController.h"
#include "shell/main_windows/OLMainWindowPrime.h"
#include "shell_services/OLLoginMediator.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "view_models/shell/OLUpdateViewModel.h"
#include "view_models/shell/main_windows/OLCreativeStateViewModel.h"

namespace ol {

namespace {

// Names the button both when it is added to the toolbar and when it is removed, so the two uses
// must agree.
const QString permissionsItem = u"permissions"_s;
const QString updateItem = u"update"_s;
const QString touchBarIdentifier = u"com.orvalink.mainWindowPrime"_s;

// With 670 of the 1000 for the smallest page, up to 330 remain for the sidebar; the height of 570
// exceeds the page's 480 by 90.
constexpr QSize initialContentSize{1000, 570};

} // namespace

// The base class is initialised first and so reads `inputs.viewModel` before the move.
// `m_viewModel` refers to what `m_inputs` holds, so `m_inputs` must be declared ahead of it.
OLMainWindowPrimeController::OLMainWindowPrimeController(Inputs inputs)
    : MainWindowController(inputs.viewModel->visibilityViewModel)
    , m_inputs(std::move(inputs))
    , m_viewModel(*m_inputs.viewModel)
{
}

OLMainWindowPrimeController::~OLMainWindowPrimeController()
{
    // These windows have controllers of their own and would not close merely because the main
    // window's controller goes away.
    closeIfOpen(m_permissionsWindowController, m_aboutWindowController);
}

void OLMainWindowPrimeController::didConstruct()
{
    MainWindowController::didConstruct();
    // Both delegates are weak: this controller holds the view model, and a strong reference back
    // would keep the two alive together.
    m_viewModel.mainWindowBannerViewModel->delegate = weakFrom(this);
    m_viewModel.delegate = weakFrom(this);
}

OLWindow* OLMainWindowPrimeController::createWindow()
{
    return new OLMainWindow;
}

QWidget* OLMainWindowPrimeController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_MAINWINDOWTILE);
    m_view = std::make_unique<ui::OLMainWindowPrime>();
    return m_view->root;
}

void OLMainWindowPrimeController::windowDidLoad()
{
    MainWindowController::windowDidLoad();
    // The order matters: `showTabs` uses the sidebar controller, and `checkPermissions` may remove
    // a button from the toolbar, so both must exist before the steps below.
    loadSidebar();
    loadToolbar();
    setMovableByWindowBackground(window());
    m_viewModel.updateViewModel->setWindow(window()->windowNumber());
    checkPermissions();
    onClick(m_view->logoButton, [] { openAsURL(Addresses::current().website.toString()); });

    observe(this, m_viewModel.applicationAppearanceViewModel->useCorvexUIStyle,
            &OLMainWindowPrimeController::applyStyle);
    observe(this, m_viewModel.tabsVisibilityViewModel->visibleTabs, &OLMainWindowPrimeController::showTabs);
    window()->setContentSize(initialContentSize);
}

// Links the sidebar in both directions. It reports selections to this controller as its delegate,
// and the selection mediator has the sidebar as its own delegate, so that requests from elsewhere
// can reach it.
void OLMainWindowPrimeController::loadSidebar()
{
    m_sidebarViewController = make<OLSidebarViewController>(m_view->tabView);
    m_sidebarViewController->delegate = weakFrom(this);
    m_sidebarViewController->setPlaceholderViewController(
        m_inputs.placeholderViewControllerFactory->newPlaceholderViewController());
    m_inputs.sidebarSelectionMediator->delegate = m_sidebarViewController;
    embedSubview(m_view->sidebarContainerView, m_sidebarViewController->view());
}

void OLMainWindowPrimeController::loadToolbar()
{
    // The two buttons differ in how they disappear: the one for permissions is present from the
    // start and removed once it proves needless, while the one for updates stays in the toolbar
    // and is hidden by its condition.
    m_toolbar =
        new OLToolbar(this, {
                                toolbarFlexibleSpace(),
                                {.identifier = permissionsItem,
                                 .label = L10nGlobal::IDS_TOPMENU_PERMISSIONS,
                                 .tooltip = m_permissionsToolTip,
                                 .image = icon(u"shield"_s),
                                 .action = [this] { showPermissionsDialog(); }},
                                {.identifier = updateItem,
                                 .label = L10nGlobal::IDS_TOPMENU_UPDATE,
                                 .image = icon(u"system_update_alt"_s),
                                 .hidden = [this] { return !m_viewModel.updateViewModel->updateAvailable.get(); },
                                 .action = [this] { m_viewModel.updateViewModel->showUpdateDialog(); }},
                            });
    window()->setToolbar(m_toolbar);

    // Without a view model for outgoing connections there is no instant-connect control, and
    // `m_instantConnect` stays empty.
    if (m_inputs.rcOutgoingViewModel) {
        m_instantConnect = make<InstantConnectController>(m_inputs.rcOutgoingViewModel, m_toolbar);
        observe(m_instantConnect.get(), m_viewModel.instantConnectHidden, &InstantConnectController::setHidden);
    }
}

// Decides whether the permissions button stays. It goes if the desktop has no such checks or if
// all permissions are granted. It stays if no view model could be made, and with any other status
// it also gets a tooltip.
void OLMainWindowPrimeController::checkPermissions()
{
    if (!Desktop::current().hasPermissionChecks.get()) {
        m_toolbar->removeItem(permissionsItem);
        return;
    }
    // The member keeps the view model alive after this method returns, until the status arrives.
    const auto viewModel = m_permissionsViewModel = m_inputs.osPermissionsViewModelFactory.newViewModel();
    if (!viewModel)
        return;
    viewModel->updateStatusWithReadyCallback(weakCallback(this, [this](OLOSPermissionsOverallStatus status) {
        if (status == OLOSPermissionsOverallStatus::AllGranted)
            m_toolbar->removeItem(permissionsItem);
        else
            m_permissionsToolTip.set(L10nGlobal::IDS_OSPERMISSION_TOOLTIP);
        // The check is over, so the view model is released. Nothing after this point may use it.
        m_permissionsViewModel.reset();
    }));
}

void OLMainWindowPrimeController::showPermissionsDialog()
{
    if (!m_inputs.osPermissionsWindowControllerFactory)
        return;
    // The dialog gets a fresh view model, as the one from the check at loading is released once
    // that has answered.
    const auto viewModel = m_inputs.osPermissionsViewModelFactory.newViewModel();
    if (!viewModel)
        return;
    // The new window takes the place of one that is still open, which nobody could close otherwise.
    closeIfOpen(std::exchange(m_permissionsWindowController, {}));
    // `std::exchange` has already emptied the member, so a new window is made here. The lambda
    // captures the local view model by reference and must therefore run before this method ends.
    showOnlyOne(m_permissionsWindowController, [&] {
        return m_inputs.osPermissionsWindowControllerFactory->newWindowControllerWithViewModel(viewModel);
    });
}

void OLMainWindowPrimeController::applyStyle(bool useCorvexUIStyle)
{
    // For the Corvex style this gives `main_window/logo_corvex`, and the second image is
    // `main_window/logo_corvex_compact`. Both files must exist for each style.
    const QString logo = useCorvexUIStyle ? u"main_window/logo_corvex"_s : u"main_window/logo_standard"_s;
    m_view->logoButton->setImages(icon(logo), icon(logo + u"_compact"_s));
    Theme::setAppearance(m_view->navigationContainerView,
                         useCorvexUIStyle ? std::optional(Appearance::Dark) : std::nullopt);
}

// Brings the sidebar in line with the wanted tabs by changing only what differs. With A and B
// present and B and C wanted, A is removed, B is left alone and C is added.
void OLMainWindowPrimeController::showTabs(const QList<OLMainWindowTabIdentifier>& visibleTabs)
{
    // Loops over a copy, because the body removes entries from the member list.
    for (const auto& identifier : QList(m_sidebarItemIdentifiers)) {
        if (!visibleTabs.contains(identifier)) {
            m_sidebarViewController->removeSidebarItemWithIdentifier(identifier);
            m_sidebarItemIdentifiers.removeAll(identifier);
        }
    }
    for (const auto& identifier : visibleTabs) {
        const auto factory = m_inputs.sidebarItemFactories.value(identifier);
        // A tab without a factory is skipped and not recorded, so it is looked up again on the
        // next change. The check against the list prevents a second item for the same tab.
        if (factory && !m_sidebarItemIdentifiers.contains(identifier)) {
            m_sidebarViewController->addSidebarItem(factory->newSidebarItemViewController());
            // The list follows the order of adding: with A and C present and A, B, C wanted, it
            // becomes A, C, B.
            m_sidebarItemIdentifiers.append(identifier);
        }
    }
    // A copy, since selecting a page saves it there.
    m_sidebarViewController->selectSidebarItemWithIdentifier(
        std::optional(m_viewModel.lastSelectedTabIdentifier.get()));

    // The touch bar is made from the sidebar, so it is rebuilt after each change of the tabs.
    OLTouchBar touchBar = m_sidebarViewController->makeTouchBar();
    touchBar.identifier = touchBarIdentifier;
    setTouchBar(window(), touchBar);
}

// The sidebar's way back to the view model. The identifier stored here is the one that `showTabs`
// selects when the tabs next change.
void OLMainWindowPrimeController::saveSelectionWithIdentifier(const QString& identifier)
{
    m_viewModel.lastSelectedTabIdentifier.request(identifier);
}

void OLMainWindowPrimeController::showWindow()
{
    MainWindowController::showWindow();
    // Reported here as well as after restoring from the miniaturised state, so that the state is
    // right on both ways back to the screen.
    m_viewModel.creativeStateViewModel->setMainWindowState(OLMainWindowState::Shown);
}

bool OLMainWindowPrimeController::windowShouldClose()
{
    // The answer is the view model's, so a close can be refused before `windowWillClose` is
    // reached.
    return m_viewModel.windowShouldClose();
}

void OLMainWindowPrimeController::windowWillClose()
{
    // The closed state is reported before termination begins, while the application is still
    // running normally.
    m_viewModel.creativeStateViewModel->setMainWindowState(OLMainWindowState::Closed);
    m_viewModel.terminateApp();
}

void OLMainWindowPrimeController::windowDidBecomeKey()
{
    m_viewModel.windowDidBecomeKey();
}

void OLMainWindowPrimeController::windowDidMiniaturize()
{
    m_viewModel.creativeStateViewModel->setMainWindowState(OLMainWindowState::Miniaturized);
}

void OLMainWindowPrimeController::windowDidDeminiaturize()
{
    m_viewModel.creativeStateViewModel->setMainWindowState(OLMainWindowState::Shown);
}

void OLMainWindowPrimeController::showOldUIRemoved()
{
    const OLAlert alert{.messageText = L10nGlobal::IDS_REMOVE_OLD_UI_MESSAGE,
                        .informativeText = L10nGlobal::IDS_REMOVE_OLD_UI_MESSAGE_DETAIL,
                        .buttons = {L10nGlobal::IDS_OK, L10nGlobal::IDS_MORE_INFORMATION}};
    // The sheet does not hold up this method; the answer arrives in the handler. The second button
    // opens the web page, and any other answer just ends the sheet.
    alert.beginSheet(window(), [](AlertResult answer) {
        if (answer == AlertResult::SecondButton)
            openAsURL(Addresses::current().onWebsite(L10nGlobal::IDS_REMOVE_OLD_UI_MESSAGE_URL).toString());
    });
}

void OLMainWindowPrimeController::showFeedback()
{
    // The lambda makes a controller when one is needed, and the member remembers it so that
    // repeated requests do not pile up windows.
    showOnlyOne(m_feedbackWindowController, [this] {
        return m_inputs.feedbackWindowControllerFactory->newFeedbackWindowControllerWithFeedbackType(
            OLFeedbackType::MainWindow);
    });
}

void OLMainWindowPrimeController::showAboutDialog()
{
    showOnlyOne(m_aboutWindowController,
                [this] { return m_inputs.aboutDialogWindowControllerFactory->newAboutDialogWindowController(); });
}

void OLMainWindowPrimeController::showLogin()
{
    m_inputs.loginMediator->logIn();
}

} // namespace ol
