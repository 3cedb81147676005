#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "ui_base/pictures/AccountPictureHolder.h"
#include "view_models/dialogs/legacy_notification/OLLegacyUserNotificationViewModel.h"

#include <QRect>

#include <memory>

namespace ol {

namespace ui {
struct OLLegacyNotificationWindow;
}

/// One notification, floating at the top right of the screen. It never takes the keyboard.
class OLLegacyNotificationWindowController final : public OLWindowController, public OLLegacyUserNotificationDelegate {
public:
    /// It stands below `previousFrame`, or first in the corner if that is null.
    OLLegacyNotificationWindowController(
        std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory, const QRect& previousFrame);
    ~OLLegacyNotificationWindowController() override;

    std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel() const { return m_viewModel.get(); }
    /// Shows another notification in this one's place, for the whole of its own time.
    void setViewModel(std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel);

    void showWindow() override;
    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override;

    /// Called as the window closes.
    Callback<void(const std::shared_ptr<OLLegacyNotificationWindowController>&)> callback;

private:
    void didConstruct() override;
    OLWindow* createWindow() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void closeForUser() override { closeWindow(); }
    void windowWillClose() override;

    void restartTimer(std::chrono::milliseconds timeout);
    void mouseDown(QPoint position);
    void closeWindow();

    Observable<std::shared_ptr<OLLegacyUserNotificationViewModel>> m_viewModel;
    const QRect m_previousFrame;
    AccountPictureHolder m_accountPicture;
    Timer m_timer;
    std::unique_ptr<ui::OLLegacyNotificationWindow> m_view;
};

} // namespace ol
