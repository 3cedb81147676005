/*
 * Puts the uninstall status window through running, failed and running again, and tries to leave
 * it in each stage. The controller's callback only raises a counter, so the count tells a refused
 * close from an accepted one.
 */
#include "dialogs/uninstall/OLUninstallStatusWindowController.h"
#include "dialogs/uninstall/UninstallTexts.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using UninstallTest = UiTest;

TEST_F(UninstallTest, TheUserCanCloseItOnlyOnceItHasFailed)
{
    int quits = 0;
    const auto status = make<OLUninstallStatusWindowController>([&quits] { ++quits; });
    stage.show(status);
    OLWindow* window = status->window();
    // The qualified call runs QWidget's own close, not one that OLWindow may declare under that
    // name.
    const auto closeByWindowManager = [window] { window->QWidget::close(); };

    closeByWindowManager();
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(shows(window, L10nGlobal::IDS_UNINSTALLER_PERFORMING_UNINSTALL));
    EXPECT_EQ(quits, 0);
    click(window, u"Quit"_s);
    EXPECT_EQ(quits, 1);

    status->uninstallFailed.set(true);
    EXPECT_TRUE(shows(window, L10nGlobal::IDS_UNINSTALLER_UNINSTALL_FAILED));
    status->uninstallFailed.set(false);
    EXPECT_TRUE(shows(window, L10nGlobal::IDS_UNINSTALLER_PERFORMING_UNINSTALL));

    // The flag is false again by now, yet this close goes through and makes the second quit.
    closeByWindowManager();
    settle();
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(quits, 2);
}

} // namespace
} // namespace ol::test
