#include "benchmarks/support/Comparison.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/augmented_reality/SampleAugmentedReality.h"
#include "sample_host/augmented_reality/SampleCamera.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/support/EventLoop.h"

#include <QCoreApplication>
#include <QPainter>

namespace ol::bench {
namespace {

constexpr QSize cameraSize{1280, 720};
constexpr QSize shownSize{960, 540};

void ourFrame(benchmark::State& state)
{
    const auto host = make<sample::SampleAugmentedReality>(make<sample::SampleSession>());
    host->camera->resolution.set(cameraSize);
    const auto controller = host->windowControllerFactory()->newARClientWindowControllerWithFtModuleViewModel(nullptr);
    controller->window()->setContentSize(shownSize);
    controller->showWindow();
    sample::settle();

    for (auto _ : state) {
        host->camera->imageBufferViewModel->invalidateRectCallback(QRect({}, cameraSize));
        QCoreApplication::sendPostedEvents();
    }
    if (controller->window()->content()->size() != shownSize)
        state.SkipWithError("The picture is not drawn at the size to be measured");
}

class BareView : public QWidget {
public:
    BareView()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_frame.fill(Qt::darkCyan);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_frame);
    }

private:
    QImage m_frame{cameraSize, QImage::Format_RGB32};
};

void bareFrame(benchmark::State& state)
{
    BareView view;
    view.resize(shownSize);
    view.show();
    sample::settle();

    for (auto _ : state) {
        view.update();
        QCoreApplication::sendPostedEvents();
    }
}

const Comparison frame("camera/frame", ourFrame, bareFrame);

} // namespace
} // namespace ol::bench
