#pragma once

#include "core_ui/sidebar/OLSidebarItem.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"

namespace ol {

class OLViewControllerFactory;

/// A page from which connections start: a title, content that scrolls in a small window, and the connection status.
class StatusPage : public OLSidebarItem {
public:
    /// Takes the keyboard from the page before, without putting it in a field.
    void sidebarItemTabDidShow() override;

protected:
    /// Without a factory there is no status.
    StatusPage(OLSidebarItemData data, const std::shared_ptr<OLViewControllerFactory>& statusViewControllerFactory);

    /// Makes what stands between the title and the status, without margins, and returns its root.
    virtual QWidget* loadContent() = 0;

    /// For a view model: shows its error as a sheet, if the page is still there and on display.
    ErrorCompletion errorSheetCompletion();

private:
    QWidget* loadView() final;

    const std::shared_ptr<OLViewController> m_statusViewController;
};

} // namespace ol
