/*
 * Tests the NothingShows guard by doing forbidden things while one is alive and reading the
 * failures it reports. Windows, modal runs, panels, notifications, links and revealed files are
 * each tried in turn. The last test covers a window that was shown and minimised before the guard
 * existed.
 */
#include "tests/support/NothingShows.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest-spi.h>

namespace ol {
namespace {

using namespace test;
using namespace std::string_literals;
using NothingShowsTest = UiTest;

// The detector that the gap between a host's teardown and its release is checked with must itself catch each way to
// show, and end a modal run that nobody would answer.
TEST_F(NothingShowsTest, CatchesEachWayToShow)
{
    OLWindow window;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"showed", [&] { window.show(); }},
        {"showed", [&] { window.show(), window.close(); }},
        {"a modal run began", [&] { EXPECT_EQ(Application::runModalForWindow(&window), DialogResult::Cancel); }},
        {"notification \"Hello\"", [&] { desktop->showNotification({.key = u"k"_s, .title = u"Hello"_s}); }},
        {"attention", [&] { desktop->requestUserAttention(); }},
        {"open panel", [&] { desktop->runOpenPanel({}); }},
        {"open panel", [&] { desktop->beginOpenPanel({}, nullptr, [](const QList<QUrl>&) {}); }},
        {"save panel", [&] { desktop->runSavePanel({}); }},
        {"https://example.org", [&] { desktop->openURL(QUrl(u"https://example.org"_s)); }},
        {"revealed", [&] { desktop->revealFiles({}); }},
    };
    for (const auto& [expected, show] : cases) {
        testing::TestPartResultArray failures;
        {
            // Failures reported in this scope are collected instead of failing this test. The
            // guard is declared later and so destroyed first, which means that whatever it reports
            // at its end is collected too.
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            const NothingShows nothing(*desktop, "while testing");
            show();
            settle();
        }
        std::string messages;
        for (int index = 0; index < failures.size(); ++index)
            messages += failures.GetTestPartResult(index).message() + "\n"s;
        EXPECT_THAT(messages, testing::HasSubstr(expected));
        EXPECT_THAT(messages, testing::HasSubstr("while testing"));
        // The guard must also put the window away, so that the next case starts with nothing on
        // the screen.
        EXPECT_FALSE(window.isVisible()) << expected;
        // Answers the panel that beginOpenPanel left open, so that it does not carry over into the
        // next case.
        desktop->answerOpenPanel({});
    }
}

TEST_F(NothingShowsTest, CatchesAMinimisedWindowComingBack)
{
    OLWindow window;
    window.show();
    window.miniaturize();
    ASSERT_FALSE(window.isOnScreen());
    EXPECT_NONFATAL_FAILURE(
        {
            const NothingShows nothing(*desktop, "while testing");
            window.setWindowState(Qt::WindowNoState);
            settle();
        },
        "came back on the screen while testing");
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace ol
