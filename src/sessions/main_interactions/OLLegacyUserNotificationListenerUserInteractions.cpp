/*
 * Keeps the notification windows that are open and answers two requests, to show a notification
 * and to close one by its id. Showing first looks for a window that already carries the id and
 * hands it the new view model; otherwise a new window is made, with the frame of the newest one
 * passed along. A window leaves the list through the callback it gets when it is opened, not in
 * the close method.
 */
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"

#include "dialogs/legacy_notification/OLLegacyNotificationWindowController.h"
#include "ui_base/ServeViewModel.h"

#include <algorithm>

namespace ol {
namespace {

class OLLegacyUserNotificationListenerUserInteractions final : public Object,
                                                               public OLUserInteractions,
                                                               public OLLegacyUserNotificationListenerDelegate {
public:
    OLLegacyUserNotificationListenerUserInteractions(
        std::shared_ptr<OLLegacyUserNotificationListenerViewModel> viewModel,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
        : m_viewModel(std::move(viewModel))
        , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    {
    }

    void showNotificationWithViewModel(std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel) override
    {
        // A repeated id reuses its window, so the list neither grows nor changes order.
        if (const Window shown = windowFor(viewModel->notificationId())) {
            shown->setViewModel(std::move(viewModel));
            return;
        }

        // Read before the new window joins the list, while back() is still the one opened last. An
        // empty list has no back(), so a null QRect goes out instead.
        const QRect previousFrame =
            m_notificationWindows.empty() ? QRect() : m_notificationWindows.back()->window()->frameGeometry();
        const Window window = make<OLLegacyNotificationWindowController>(std::move(viewModel),
                                                                         m_accountPictureLoaderFactory, previousFrame);
        // Set before showWindow, so that a window cannot close without being taken off the list.
        window->callback =
            weakCallback(this, [this](const Window& closing) { std::erase(m_notificationWindows, closing); });
        m_notificationWindows.push_back(window);
        window->showWindow();
    }

    void closeNotificationWithNotificationId(quint64 notificationId) override
    {
        // An id without a window does nothing. The local shared pointer keeps the controller alive
        // while its callback erases the copy in the list.
        if (const Window shown = windowFor(notificationId))
            shown->close();
    }

private:
    using Window = std::shared_ptr<OLLegacyNotificationWindowController>;

    Window windowFor(quint64 notificationId) const
    {
        const auto found = std::ranges::find_if(m_notificationWindows, [notificationId](const Window& window) {
            // Id 0 matches nothing: two notifications with id 7 share one window, but two with id
            // 0 get one each, and neither can be closed by id.
            return notificationId != 0 && window->viewModel()->notificationId() == notificationId;
        });
        return found == m_notificationWindows.end() ? nullptr : *found;
    }

    const std::shared_ptr<OLLegacyUserNotificationListenerViewModel> m_viewModel;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    /// Oldest first.
    std::vector<Window> m_notificationWindows;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLLegacyUserNotificationListenerUserInteractionsFactory::newUserInteraction()
{
    return serve<OLLegacyUserNotificationListenerUserInteractions>(
        m_viewModelFactory.newLegacyUserNotificationListenerViewModel(), m_accountPictureLoaderFactory);
}

} // namespace ol
