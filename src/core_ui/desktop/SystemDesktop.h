#pragma once

#include "core_ui/desktop/Desktop.h"

#include <QObject>

namespace ol {

class NotificationPopups;
class NotificationServer;

/// The real desktop. It uses the session bus, a notification server and a tray where there are any,
/// and does the same with windows of its own where there are none. It never waits for the bus.
class SystemDesktop : public Desktop {
public:
    SystemDesktop();
    ~SystemDesktop() override;

    QString clipboardText() const override;
    void setClipboardText(const QString& text) override;

    std::unique_ptr<StatusItem> newStatusItem() override;
    void withdrawNotification(const QString& key) override;

    QIcon applicationIcon() const override;

    QDateTime now() const override;
    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;

protected:
    bool openURLOnMachine(const QUrl& url) override;
    void revealFilesOnMachine(const QList<QUrl>& urls) override;
    bool openPrivacySettingsOnMachine() override;
    QList<QUrl> runOpenPanelOnMachine(const OpenPanel& panel) override;
    void beginOpenPanelOnMachine(const OpenPanel& panel, QWidget* parent,
                                 Callback<void(const QList<QUrl>&)> completion) override;
    std::optional<SaveChoice> runSavePanelOnMachine(const SavePanel& panel) override;
    void showNotificationOnMachine(const DesktopNotification& notification) override;
    void requestUserAttentionOnMachine() override;

private:
    void followColorScheme();
    void followDockTile();

    std::unique_ptr<NotificationPopups> m_popups;
    std::unique_ptr<NotificationServer> m_notificationServer;
    /// Kept while the application's icon carries a badge or progress.
    std::optional<QIcon> m_plainIcon;
    /// Owns our observers and pending calls. Last, so that they end first.
    QObject m_context;
};

} // namespace ol
