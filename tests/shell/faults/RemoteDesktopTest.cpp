#include "core_ui/windows/Application.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using namespace sample;
using namespace std::chrono_literals;

class RemoteDesktop : public UiTest {
protected:
    /// The pictures drawn while the clock moves on by `duration`, a tenth of a second at a time.
    int framesIn(std::chrono::milliseconds duration)
    {
        int frames = 0;
        viewer->setInvalidateRectCallback([&frames](const QRect&) { ++frames; });
        for (auto passed = 0ms; passed < duration; passed += 100ms) {
            desktop->advance(100ms);
            settle();
        }
        viewer->setInvalidateRectCallback(nullptr);
        return frames;
    }

    const std::shared_ptr<SampleConnections> connections = make<SampleConnections>();
    const std::shared_ptr<SampleConnection> connection = connections->controlComputer();
    /// Follows the picture without painting it.
    const std::shared_ptr<OLImageBufferViewModel> viewer = connection->session->desktop()->newImageBufferViewModel();
};

TEST_F(RemoteDesktop, DrawsOnlyWhileAWindowShowsIt)
{
    desktop->advance(3s);
    settle();
    ASSERT_FALSE(shownWindows().isEmpty());
    EXPECT_GT(framesIn(1s), 5) << "while its session window shows it";

    // As when the host quits: the window closes, and the connection is still there.
    Application::closeAllWindows();
    settle();
    ASSERT_FALSE(connection->hasEnded());
    EXPECT_LE(framesIn(1min), 1) << "after its session window had closed";
}

} // namespace
} // namespace ol::test
