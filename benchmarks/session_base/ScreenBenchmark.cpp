#include "benchmarks/support/Comparison.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/support/EventLoop.h"
#include "session_base/client_window/OLClientWindow.h"

#include <QCoreApplication>
#include <QPainter>

namespace ol::bench {

namespace {

constexpr QSize fullSize{1920, 1080};
constexpr QSize scaledSize{1280, 720};
constexpr QRect wholeFrame{QPoint(), fullSize};
constexpr QRect smallChange{600, 400, 64, 64};

QImage newFrame()
{
    QImage frame(fullSize, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    return frame;
}

/// Makes one change of the picture, and waits until it is on the screen.
template <typename Invalidate>
void measure(benchmark::State& state, QWidget* window, QSize size, Invalidate invalidate)
{
    window->show();
    window->resize(size);
    sample::settle();
    for (auto _ : state) {
        invalidate();
        QCoreApplication::sendPostedEvents();
    }
}

void measureOurs(benchmark::State& state, QSize size, const QRect& change)
{
    const auto session = make<sample::SampleSession>();
    session->desktop()->isMoving.set(false);
    session->desktop()->resolution.set(fullSize);
    const auto content = make<OLClientViewController>(session->clientViewDependencies());
    const auto controller = make<OLClientWindow>();
    controller->setClientWindowContentViewController(content);

    const auto buffer = content->remoteScreenViewModel()->imageBufferViewModel;
    measure(state, controller->window(), size, [&] { buffer->invalidateRectCallback(change); });
    if (content->clientView()->pictureRect().size() != size)
        state.SkipWithError("The picture is not drawn at the size to be measured");
}

class BareView : public QWidget {
public:
    BareView() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, size() != fullSize);
        painter.drawImage(rect(), m_frame);
    }

private:
    const QImage m_frame = newFrame();
};

void measureBare(benchmark::State& state, QSize size)
{
    BareView view;
    measure(state, &view, size, [&] { view.update(); });
}

const Comparison frame(
    "screen/frame", [](benchmark::State& state) { measureOurs(state, fullSize, wholeFrame); },
    [](benchmark::State& state) { measureBare(state, fullSize); });
const Comparison scaledFrame(
    "screen/scaled-frame", [](benchmark::State& state) { measureOurs(state, scaledSize, wholeFrame); },
    [](benchmark::State& state) { measureBare(state, scaledSize); });
const Comparison smallUpdate(
    "screen/small-update", [](benchmark::State& state) { measureOurs(state, fullSize, smallChange); },
    [](benchmark::State& state) { measureBare(state, fullSize); });

} // namespace

} // namespace ol::bench
