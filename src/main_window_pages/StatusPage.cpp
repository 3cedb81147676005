/*
 * Lays out a page whose title and content scroll above a status bar that stays in place. The
 * subclass supplies the content through loadContent(), which loadView() calls.
 */
#include "main_window_pages/StatusPage.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "ui_base/OLViewControllerFactory.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

StatusPage::StatusPage(OLSidebarItemData data,
                       const std::shared_ptr<OLViewControllerFactory>& statusViewControllerFactory)
    : OLSidebarItem(std::move(data))
    , m_statusViewController(statusViewControllerFactory ? statusViewControllerFactory->newViewController() : nullptr)
{
}

void StatusPage::sidebarItemTabDidShow()
{
    if (OLWindow* host = window())
        host->makeFirstResponder(view());
}

ErrorCompletion StatusPage::errorSheetCompletion()
{
    // The weak callback does not keep the page alive. A completion without an error, or one that
    // comes while the page has no window, shows nothing.
    return weakCallback(this, [this](const std::optional<Error>& error) {
        if (error && window())
            presentErrorAsSheet(*error, view());
    });
}

QWidget* StatusPage::loadView()
{
    // Stays null when the constructor got no factory.
    QWidget* statusBar = nullptr;
    if (m_statusViewController)
        statusBar = ui::BottomBar{ui::grow(m_statusViewController->view())};

    QWidget* page = ui::Page{ui::title(sidebarItemData().title), loadContent(), ui::stretch};
    return ui::Column{ui::grow(ui::Scroll(page)), statusBar}.gap(Gap::None);
}

} // namespace ol
