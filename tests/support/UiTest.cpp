#include "tests/support/UiTest.h"

#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/MessageBoxes.h"
#include "ui_base/web/WebEngineLoader.h"

#include <QTimer>

#include <cxxabi.h>

namespace ol::test {
namespace {

UiTest* runningTest = nullptr;

std::string classOf(const Object& object)
{
    // __cxa_demangle allocates its result with malloc, so it has to be given back with free and
    // not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), {}, {}, {}),
                                                      std::free);
    return name.get();
}

} // namespace

UiTest::UiTest()
    : desktop(std::make_shared<FakeDesktop>())
    , m_objectsBefore(Object::liveObjects())
{
    // Set before the handler is installed, because the handler dereferences it without a check.
    // The destructor undoes the two in the opposite order.
    runningTest = this;
    Application::startAnew();
    qInstallMessageHandler(handleMessage);
    Desktop::replace(desktop);
    replaceWebEngine(webEngine);
    Application::setTerminateHandler([this] { ++terminations; });
}

// GoogleTest calls this before any destructor, so windows close while the members of a derived
// fixture still exist.
void UiTest::TearDown()
{
    stage.closeWindows();
    stage.release();
}

// Members of a derived fixture are gone by now, so what they alone owned no longer counts as a
// leftover. The message handler stays until the end, so a warning during the cleanup still fails
// the test.
UiTest::~UiTest()
{
    m_userInterfaceUp.reset();
    Application::closeAllWindows();
    settle();
    Application::setTerminateHandler({});
    Theme::setAppearanceOverride(std::nullopt);
    Desktop::replace(std::make_shared<FakeDesktop>());
    settle();

    for (const Object* object : Object::liveObjects()) {
        if (!m_objectsBefore.contains(object))
            ADD_FAILURE() << "Never released: " << classOf(*object);
    }
    restoreWebEngine();
    qInstallMessageHandler(nullptr);
    runningTest = nullptr;
}

void UiTest::allowWarning(const QString& text)
{
    m_allowedWarnings << text;
}

void UiTest::whileBlocked(std::function<void()> action)
{
    // With m_context as the receiver, an action that has not run by the time the fixture is
    // destroyed is dropped.
    QTimer::singleShot(0, &m_context, std::move(action));
}

void UiTest::expectLateError(LateError rule, const std::function<void()>& ask, const std::function<void()>& dropAsker,
                             const QString& title)
{
    using namespace std::chrono_literals;
    sample::setAnswerTiming(sample::AnswerTiming::Late);
    // Stands for the host's user interface, for an asker that is shown without one, until the test ends.
    std::optional<Application::UserInterfaceUp>& up = m_userInterfaceUp;
    up.emplace();
    ask();
    {
        SCOPED_TRACE("while what asked is there");
        const NextBox error;
        // This is a minute on the fake clock, so nobody waits for it.
        desktop->advance(1min);
        settle();
        EXPECT_EQ(error.title, title);
    }

    ask();
    up.reset();
    {
        const NoBox none("after the host had torn its user interface down");
        desktop->advance(1min);
        settle();
    }
    // The user interface is back before the third question, so silence after that can only come
    // from the asker being gone.
    up.emplace();

    ask();
    dropAsker();
    if (rule == LateError::ShowsWhileTheApplicationRuns) {
        SCOPED_TRACE("after what asked had gone");
        const NextBox error;
        desktop->advance(1min);
        settle();
        EXPECT_EQ(error.title, title);
    } else {
        const NoBox none("after what asked had gone");
        desktop->advance(1min);
        settle();
    }
    sample::setAnswerTiming(sample::AnswerTiming::NextTurn);
}

void UiTest::handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    runningTest->log << message;
    const auto isAllowed = [&](const QString& text) { return message.contains(text); };
    // Every message has been logged by now, but only those above debug and info can fail the test.
    // An allowed text matches anywhere in the message.
    if (type != QtDebugMsg && type != QtInfoMsg && !sample::isOffscreenWarning(message)
        && std::ranges::none_of(runningTest->m_allowedWarnings, isAllowed))
        ADD_FAILURE() << "Qt warning: " << qUtf8Printable(message);
}

} // namespace ol::test
