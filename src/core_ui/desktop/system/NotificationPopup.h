#pragma once

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/Timer.h"

#include <QWidget>

namespace ol {

namespace ui {
struct NotificationPopupView;
}

/// One notification in a small window of our own. It never takes the keyboard, and stays while the
/// pointer is on it.
class NotificationPopup : public QWidget {
public:
    static constexpr std::chrono::seconds lifetime{8};

    /// `ended` runs when it is clicked, dismissed or out of time, before the notification hears of it.
    explicit NotificationPopup(Callback<void(NotificationPopup*)> ended);
    ~NotificationPopup() override;

    const QString& key() const { return m_notification.key; }
    void setNotification(const DesktopNotification& notification);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restartTimeout();
    void end(Callback<void()> reaction);

    std::unique_ptr<ui::NotificationPopupView> m_view;
    Callback<void(NotificationPopup*)> m_ended;
    DesktopNotification m_notification;
    Timer m_timeout;
};

} // namespace ol
