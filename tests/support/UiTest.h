#pragma once

#include "core_ui/windows/Application.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/support/Scene.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Printers.h"
#include "tests/support/StandInWebView.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

#include <optional>

namespace ol::test {

using sample::settle;
using sample::waitUntil;

/// The fixture of every test with a window. It fails a test that logs a Qt warning, and one that leaves an Object
/// alive once its windows are closed and its members are gone.
class UiTest : public testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    void TearDown() override;

    /// Lets warnings that contain `text` pass.
    void allowWarning(const QString& text);

    /// Runs `action` on a later turn of the event loop: the way to act inside a call that blocks.
    void whileBlocked(std::function<void()> action);

    /// Whom a late error of a command shows for: anyone while the application runs a user interface, or only while
    /// what asked is still there.
    enum class LateError { ShowsWhileTheApplicationRuns, ShowsOnlyWhileItsAskerIsThere };

    /// Has the sample host answer `ask` late, three times, with an error titled `title`. The first answer comes while
    /// what asked is there, and shows. The second comes after the host has torn its user interface down, and shows
    /// nothing. The third comes after `dropAsker` has closed and released what asked, and shows by `rule`. From then
    /// on until the test ends, the test stands for a host whose user interface is up.
    void expectLateError(LateError rule, const std::function<void()>& ask, const std::function<void()>& dropAsker,
                         const QString& title);

    const std::shared_ptr<FakeDesktop> desktop;
    const std::shared_ptr<StandInWebEngine> webEngine = std::make_shared<StandInWebEngine>();
    /// Shows controllers and keeps objects until the test ends.
    sample::Stage stage;
    /// How often `Application::terminate` was called.
    int terminations = 0;
    /// Everything that was logged, of any severity.
    QStringList log;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message);

    QList<const Object*> m_objectsBefore;
    QStringList m_allowedWarnings;
    QObject m_context;
    std::optional<Application::UserInterfaceUp> m_userInterfaceUp;
};

} // namespace ol::test
