#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <string>

class QWidget;

namespace ol::test {

class FakeDesktop;

/// Fails the test for anything that shows while it lives, as once a host has torn its user interface down:
///
///     const NothingShows nothing(*desktop, "after teardown");
///     desktop->advance(1min);
///     settle();
///
/// - a window of any kind that appears, also one that closes again at once, or that comes back from being minimised;
/// - a modal run, or a modal dialog of Qt's;
/// - what reaches `desktop`: a notification, a request for attention, an open or save panel, an opened address,
///   files revealed, the privacy settings.
///
/// What shows is closed on the next turn of the event loop, and a modal run is ended, so that nothing waits for an
/// answer. It looks also inside modal loops. `desktop` must outlive it.
class NothingShows : QObject {
public:
    /// `context` follows each failure: what repeats it, for instance.
    explicit NothingShows(const FakeDesktop& desktop, std::string context = {});
    ~NothingShows() override;
    Q_DISABLE_COPY_MOVE(NothingShows)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Reached {
        qsizetype openedURLs = 0;
        qsizetype revealedFiles = 0;
        qsizetype openPanels = 0;
        qsizetype savePanels = 0;
        qsizetype notifications = 0;
        int attentionRequests = 0;
        int privacySettingsRequests = 0;
    };

    static Reached reachedBy(const FakeDesktop& desktop);
    void look();
    void fail(const std::string& what) const;

    const FakeDesktop& m_desktop;
    const std::string m_context;
    Reached m_reached;
    QList<QPointer<QWidget>> m_shown;
    QList<QPointer<QWidget>> m_restored;
    QPointer<QWidget> m_modalBefore;
    QTimer m_timer;
};

} // namespace ol::test
