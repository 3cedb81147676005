#pragma once

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/StatusItem.h"

#include <QMenu>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>

namespace ol::test {

struct FakeStatusItem : QObject, StatusItem {
    void setIcon(const QIcon& newIcon) override { icon = newIcon; }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setMenu(QMenu* newMenu) override { menu = newMenu; }
    bool isShown() const override { return shown; }

    QIcon icon;
    QString toolTip;
    QPointer<QMenu> menu;
    bool shown = true;
};

/// A desktop that touches nothing: it records what reaches the machine, answers panels as it was
/// told to, and has a clock that moves only in `advance`.
class FakeDesktop : public Desktop {
public:
    FakeDesktop();
    ~FakeDesktop() override;

    // What was asked, oldest first.
    QList<QUrl> openedURLs;
    QList<QList<QUrl>> revealedFiles;
    QList<OpenPanel> openPanels;
    QList<SavePanel> savePanels;
    QPointer<QWidget> lastPanelParent;
    QString clipboard;
    int attentionRequests = 0;
    int privacySettingsRequests = 0;
    /// The title of every notification shown.
    QStringList notificationTitles;
    /// Those on the screen now.
    QList<DesktopNotification> notifications;

    /// What `openURL` answers.
    bool canOpenURLs = true;

    /// Answers the oldest open panel that is waiting, else the next one to be shown. Empty cancels.
    /// Without an answer a modal panel is cancelled, and one that does not block waits, until its window closes.
    void answerOpenPanel(const QList<QUrl>& urls);
    /// Answers the next save panel, which adds the format's extension as a real one does. Without
    /// an answer it is cancelled.
    void answerSavePanel(const QUrl& url, int formatIndex = 0);

    /// Act as the user on `notifications[index]`, which then leaves the screen.
    void clickNotification(qsizetype index = 0);
    void dismissNotification(qsizetype index = 0);

    /// The newest status item that still exists, or null.
    FakeStatusItem* statusItem() const;

    /// Moves the clock on, and runs each timer that falls due on the way, in order.
    void advance(std::chrono::milliseconds duration);
    /// How far the clock has moved since the start.
    std::chrono::milliseconds elapsed() const { return m_elapsed; }
    /// Told `elapsed()` whenever the clock moves on, also at each timer on the way: a watchdog counts that as progress.
    std::function<void(std::chrono::milliseconds)> clockMoved;
    /// Changes the date without running timers. It starts at noon UTC on 14 May 2025.
    void setNow(const QDateTime& now);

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
    struct ScheduledCall {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    std::deque<QList<QUrl>> m_openAnswers;
    using PanelCompletion = std::shared_ptr<Callback<void(const QList<QUrl>&)>>;
    std::deque<PanelCompletion> m_waitingPanels;
    QObject m_context;
    std::deque<SaveChoice> m_saveAnswers;
    QList<QPointer<FakeStatusItem>> m_statusItems;
    QDateTime m_start;
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, ScheduledCall> m_calls;
};

} // namespace ol::test
