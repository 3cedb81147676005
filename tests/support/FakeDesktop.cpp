/*
 * Stands in for the machine in tests. Requests are appended to public lists, while panels take
 * their answers from queues that the test fills beforehand or, for a panel that does not block,
 * afterwards. Time is a start date plus an elapsed duration: scheduled calls are kept by the
 * elapsed time at which they fall due, and only advancing the clock runs them.
 */
#include "tests/support/FakeDesktop.h"

#include "core_ui/windows/OLWindow.h"

#include <QPixmap>

namespace ol::test {

namespace {

// The queue must not be empty. The entry is gone from it before the caller uses the result.
template <typename T>
T takeFront(std::deque<T>& queue)
{
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

FakeDesktop::FakeDesktop()
    : m_start(QDate(2025, 5, 14), QTime(12, 0), Qt::UTC)
{
}

FakeDesktop::~FakeDesktop() = default;

void FakeDesktop::answerOpenPanel(const QList<QUrl>& urls)
{
    // A waiting panel leaves the queue before its completion runs, so a completion that opens
    // another panel does not meet the old one there.
    if (m_waitingPanels.empty())
        m_openAnswers.push_back(urls);
    else
        takeFront(m_waitingPanels)->take()(urls);
}

void FakeDesktop::answerSavePanel(const QUrl& url, int formatIndex)
{
    m_saveAnswers.push_back({url, formatIndex});
}

void FakeDesktop::clickNotification(qsizetype index)
{
    // The notification is taken off the list before its handler runs, so the handler sees it gone.
    // The index must be valid.
    notifications.takeAt(index).clicked();
}

void FakeDesktop::dismissNotification(qsizetype index)
{
    notifications.takeAt(index).dismissed();
}

FakeStatusItem* FakeDesktop::statusItem() const
{
    for (auto item = m_statusItems.rbegin(); item != m_statusItems.rend(); ++item) {
        if (*item)
            return *item;
    }
    return nullptr;
}

void FakeDesktop::advance(std::chrono::milliseconds duration)
{
    // Never moves the clock back, which matters when an action has itself advanced past the time
    // asked for here.
    const auto moveTo = [this](std::chrono::milliseconds time) {
        if (time <= m_elapsed)
            return;
        m_elapsed = time;
        if (clockMoved)
            clockMoved(m_elapsed);
    };
    const auto end = m_elapsed + duration;
    // From 100 ms, advancing by 100 runs a call due at 150 and leaves one due at 300. Each call is
    // extracted before it runs, so its action may schedule more, and those due by the end run in
    // this same loop.
    while (!m_calls.empty() && m_calls.begin()->first <= end) {
        const auto call = m_calls.extract(m_calls.begin());
        moveTo(call.key());
        // A call whose context has been destroyed is dropped, and the clock still stops at its
        // time.
        if (call.mapped().context)
            call.mapped().action();
    }
    // An action may have advanced the clock further itself.
    moveTo(end);
}

void FakeDesktop::setNow(const QDateTime& now)
{
    // Shifts the start so that start plus elapsed gives `now`: with 5 s elapsed, noon is stored as
    // 11:59:55. Due times count from elapsed and stay as they were.
    m_start = now.addMSecs(-m_elapsed.count());
}

bool FakeDesktop::openURLOnMachine(const QUrl& url)
{
    openedURLs.append(url);
    return canOpenURLs;
}

void FakeDesktop::revealFilesOnMachine(const QList<QUrl>& urls)
{
    revealedFiles.append(urls);
}

bool FakeDesktop::openPrivacySettingsOnMachine()
{
    ++privacySettingsRequests;
    return true;
}

QList<QUrl> FakeDesktop::runOpenPanelOnMachine(const OpenPanel& panel)
{
    openPanels.append(panel);
    lastPanelParent = nullptr;
    return m_openAnswers.empty() ? QList<QUrl>() : takeFront(m_openAnswers);
}

void FakeDesktop::beginOpenPanelOnMachine(const OpenPanel& panel, QWidget* parent,
                                          Callback<void(const QList<QUrl>&)> completion)
{
    openPanels.append(panel);
    lastPanelParent = parent;
    if (!m_openAnswers.empty()) {
        completion(takeFront(m_openAnswers));
        return;
    }
    // Shared by the queue and the connection below, so that either an answer or the closing window
    // can reach it. The erase finds the entry by pointer.
    const auto waiting = std::make_shared<Callback<void(const QList<QUrl>&)>>(std::move(completion));
    m_waitingPanels.push_back(waiting);
    // As on the machine, a panel on one of our windows is cancelled as that window closes.
    if (auto* window = parent ? qobject_cast<OLWindow*>(parent->window()) : nullptr) {
        // With `m_context` as receiver the connection ends together with this desktop, so a window
        // that outlives it does not call back into it.
        QObject::connect(
            window, &OLWindow::didClose, &m_context,
            [this, waiting] {
                std::erase(m_waitingPanels, waiting);
                waiting->take()({});
            },
            Qt::SingleShotConnection);
    }
}

std::optional<SaveChoice> FakeDesktop::runSavePanelOnMachine(const SavePanel& panel)
{
    savePanels.append(panel);
    if (m_saveAnswers.empty())
        return std::nullopt;
    SaveChoice choice = takeFront(m_saveAnswers);
    choice.url = withExtension(choice.url, panel.formats.value(choice.formatIndex).extension);
    return choice;
}

QString FakeDesktop::clipboardText() const
{
    return clipboard;
}

void FakeDesktop::setClipboardText(const QString& text)
{
    clipboard = text;
}

std::unique_ptr<StatusItem> FakeDesktop::newStatusItem()
{
    auto item = std::make_unique<FakeStatusItem>();
    m_statusItems.append(item.get());
    return item;
}

void FakeDesktop::showNotificationOnMachine(const DesktopNotification& notification)
{
    // Leaves one notification per key on screen; the list of titles keeps both.
    withdrawNotification(notification.key);
    notificationTitles.append(notification.title);
    notifications.append(notification);
}

void FakeDesktop::withdrawNotification(const QString& key)
{
    notifications.removeIf([&](const DesktopNotification& shown) { return shown.key == key; });
}

void FakeDesktop::requestUserAttentionOnMachine()
{
    ++attentionRequests;
}

QIcon FakeDesktop::applicationIcon() const
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

QDateTime FakeDesktop::now() const
{
    return m_start.addMSecs(m_elapsed.count());
}

void FakeDesktop::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    m_calls.emplace(m_elapsed + delay, ScheduledCall{context, std::move(action)});
}

} // namespace ol::test
