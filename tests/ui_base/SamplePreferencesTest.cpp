/*
 * Opens preference panes by type over sample settings, and checks that a row changes its setting
 * and that an added button appears on its own pane only.
 */
#include "core_ui/windows/OLWindow.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "tests/support/UiTest.h"

#include <QComboBox>

namespace ol::test {
namespace {

using SamplePreferencesTest = UiTest;

// Not handed to the mediator anywhere: declaring it at namespace scope is enough for the button to
// appear on the Voice pane.
const sample::PreferencesButtons buttons{
    {OLPreferencePaneType::Voice, u"Echo test"_s, u"Hear yourself."_s,
     [](OLWindow* window) { window->setTitle(u"Echo"_s); }},
};

TEST_F(SamplePreferencesTest, OpensThePaneThatIsAskedForWithItsRows)
{
    const auto settings = make<sample::SampleSettings>();
    sample::SamplePreferencesMediator preferences(settings);

    preferences.openPreferencePaneWithType(OLPreferencePaneType::Security);
    auto* length = find<QComboBox>(nullptr, u"Random password"_s);
    pressKey(length, Qt::Key_Down);
    EXPECT_EQ(settings->randomPasswordLength.get(), 10);
    EXPECT_FALSE(shows(nullptr, u"Echo test"_s));

    preferences.openPreferencePaneWithType(OLPreferencePaneType::Voice);
    settle();
    click(nullptr, u"Echo test"_s);
    // The combo box of the first pane is still used here to find the window, so changing panes
    // must neither delete it nor open a second window.
    EXPECT_EQ(OLWindow::of(length)->title(), u"Echo"_s);
}

} // namespace
} // namespace ol::test
