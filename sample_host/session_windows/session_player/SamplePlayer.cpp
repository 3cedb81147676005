/*
 * Plays a recording that is drawn as it goes, without any video file. Position changes pass
 * through `seek()`, which limits the position, brings the desktop picture up to it and then
 * updates the portraits and the controls. While playing, a clock calls `seek()` once per frame;
 * pausing stops the clock and refreshes the controls alone. The desktop can only be advanced, so
 * its frame count is kept in step with the position.
 */
#include "sample_host/session_windows/session_player/SamplePlayer.h"

#include "sample_host/session_base/SampleSession.h"
#include "sample_host/ui_base/SampleAccountPictures.h"

#include <QPainter>
#include <QTime>

#include <algorithm>
#include <utility>

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

constexpr auto FrameDuration = 100ms;
// One letter every 600 ms. The 90 seconds hold 900 frames and so 150 letters, enough for the 144
// in the text; a much longer text would be cut off at the end.
constexpr int FramesPerLetter = 6;
constexpr QStringView TypedText = u"Empty the print queue\n4. Print a test page\n5. Restart after the backup\n\n"
                                  u"The test page came out fine.\nAsk again on Friday whether it still works.";
constexpr QRect Monitor{QPoint(0, 0), DesktopPicture::monitorSize};

struct Video {
    qint64 identifier;
    bool isPresenter;
    std::chrono::seconds from;
    std::chrono::seconds until;
};

// A video is present from `from` up to but not including `until`. At 24 s all three are there; at
// exactly 30 s the first has left.
constexpr Video Videos[] = {{2, false, 6s, 30s}, {7, true, 3s, 70s}, {4, false, 15s, 50s}};

QString minutesAndSeconds(std::chrono::milliseconds time)
{
    return QTime::fromMSecsSinceStartOfDay(int(time.count())).toString(u"mm:ss");
}

std::shared_ptr<OLImageBufferViewModel> viewOf(std::shared_ptr<OLImageBufferProcessor> picture)
{
    auto viewModel = std::make_shared<OLImageBufferViewModel>();
    viewModel->imageBufferProcessor = std::move(picture);
    return viewModel;
}

} // namespace

// The player paints into `frame` in place, and `image()` hands out that same image. `size` is set
// once, so a frame must keep its dimensions.
class SamplePlayer::Picture : public OLImageBufferProcessor {
public:
    explicit Picture(QImage firstFrame)
        : frame(std::move(firstFrame))
    {
        size.set(frame.size());
    }

    const QImage& image() const override { return frame; }

    QImage frame;
};

SamplePlayer::SamplePlayer(const std::shared_ptr<SampleSession>& session)
    : m_picture(std::make_shared<Picture>(QImage(Monitor.size(), QImage::Format_RGB32)))
{
    session->asksBeforeLeaving.set(false);
    leaveSessionViewModelFactory = session->leaveSessionViewModelFactory();
    contentType.set(OLClientWindowContentType::SessionPlayer);
    player->title.set(session->partnerName);
    screen->imageBufferViewModel = viewOf(m_picture);
    screen->remoteOriginalSize.set(Monitor.size());
}

void SamplePlayer::didConstruct()
{
    // The player is its own toolbar. A shared capture would make it own itself through this
    // factory, hence the weak one; the factories below can share their objects.
    toolbarViewModelFactory = {weakCallback(this, [this] { return sharedFrom(this); })};
    videoListViewModelFactory = {[videos = videoList] { return videos; }};
    sessionPlayerViewModelFactory = {[title = player] { return title; }};
    remoteScreenViewModelFactory = {[recorded = screen] { return recorded; }};
    remoteCursorViewModelFactory = {[] { return std::make_shared<OLRemoteCursorViewModel>(); }};
    // Draws the first frame and gives the controls their initial state.
    seek(0s);
}

void SamplePlayer::play()
{
    // The clock starts before the seek, so that `updateControls()` already sees it running. At the
    // end the position goes back to zero first, as seeking to `length` would stop the clock again.
    m_clock.startRepeating(this, FrameDuration, [this] { seek(m_position + FrameDuration); });
    seek(m_position == length ? 0s : m_position);
}

void SamplePlayer::pause()
{
    m_clock.stop();
    updateControls();
}

void SamplePlayer::stop()
{
    m_clock.stop();
    seek(0s);
}

void SamplePlayer::seek(std::chrono::milliseconds position)
{
    // Winding past either end stops there: forward from 85 s asks for 95 s and gets 90 s.
    m_position = std::clamp<std::chrono::milliseconds>(position, 0s, length);
    // Has to come before `updateControls()`, which reads from the clock whether the recording is
    // playing.
    if (m_position == length)
        m_clock.stop();
    drawScreen();
    updateVideos();
    updateControls();
}

void SamplePlayer::drawScreen()
{
    // The desktop only goes forward, so winding back replays it from the start.
    const qint64 frames = m_position / FrameDuration;
    QRegion changed;
    // Frame zero is included so that the very first call paints the whole monitor, although
    // nothing has been drawn yet.
    if (frames == 0 || frames < m_framesDrawn) {
        m_desktop = {};
        m_framesDrawn = 0;
        changed = Monitor;
    }
    // Goes through every skipped frame, so a jump types the same letters as playing would. From
    // 1.0 s to 1.5 s it covers frames 10 to 14, and frame 12 types letter 12 / 6 = 2, the third
    // one.
    for (; m_framesDrawn < frames; ++m_framesDrawn) {
        changed += m_desktop.advance();
        if (const qint64 letter = m_framesDrawn / FramesPerLetter;
            m_framesDrawn % FramesPerLetter == 0 && letter < TypedText.size()) {
            const QChar typed = TypedText[letter];
            changed += m_desktop.type(typed == u'\n' ? Qt::Key_Return : Qt::Key_unknown, typed);
        }
    }

    const QRect area = changed.boundingRect() & Monitor;
    QPainter painter(&m_picture->frame);
    painter.setClipRect(area);
    m_desktop.paint(painter, area, {.showsHint = false});
    screen->imageBufferViewModel->invalidateRectCallback(area);
}

void SamplePlayer::updateVideos()
{
    QList<OLSessionPlayerVideoViewModel> present;
    for (const Video& video : Videos) {
        if (m_position >= video.from && m_position < video.until)
            present.append({.isPresenter = video.isPresenter, .videoIdentifier = video.identifier});
    }
    // Only the identifiers are compared. Both lists follow the order of `Videos`, so equal lists
    // mean that nobody came or went, and the portraits need not be built anew on each tick.
    constexpr auto identifier = &OLSessionPlayerVideoViewModel::videoIdentifier;
    if (std::ranges::equal(present, videoList->videos(), {}, identifier, identifier))
        return;

    for (OLSessionPlayerVideoViewModel& video : present) {
        const QImage portrait = accountPicture(video.videoIdentifier, 320);
        const int side = portrait.width();
        // Cuts a 4:3 picture out of the portrait: with a side of 320 it skips the top 32 rows and
        // keeps 240.
        video.imageBufferViewModel = viewOf(std::make_shared<Picture>(portrait.copy(0, side / 10, side, side * 3 / 4)));
    }
    videoList->videos.set(present);
}

void SamplePlayer::updateControls()
{
    const bool isPlaying = m_clock.isActive();
    playEnabled.set(!isPlaying);
    pauseEnabled.set(isPlaying);
    // Stopping also rewinds, so it stays available while paused anywhere after the start.
    stopEnabled.set(isPlaying || m_position > 0s);
    backwardEnabled.set(m_position > 0s);
    forwardEnabled.set(m_position < length);
    timerLabel.set(u"%1 / %2"_s.arg(minutesAndSeconds(m_position), minutesAndSeconds(length)));
}

} // namespace ol::sample
