/*
 * Checks sheets, which queue on a parent window, and modal runs, which block their caller. Endings
 * go through note() into one list, so a test can compare the order in which several dialogs ended.
 * Since runModal() and runSheet() return only when the dialog has ended, the steps to take
 * meanwhile are handed to whileBlocked() before the call, and nested runs need nested steps.
 */
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QTest>

namespace ol {
namespace {

using namespace test;
using testing::ElementsAre;

class SheetTest : public UiTest {
protected:
    // The callback holds the fixture's address, so it must not outlive the test. A result other
    // than OK is written as a cancel.
    Callback<void(DialogResult)> note(const QString& name)
    {
        return [this, name](DialogResult result) {
            endings << name + (result == DialogResult::OK ? u" OK"_s : u" cancel"_s);
        };
    }

    QStringList endings;
};

using ModalRunTest = SheetTest;

// One sheet shows at a time and the rest wait in order. The expected list follows from this: the
// withdrawn sheet ends while it waits, first ends and queues itself again behind second, second
// ends by Escape, and first ends once more.
TEST_F(SheetTest, SheetsQueueAndCanFollowFromACompletion)
{
    const auto parent = probes::shownWindow();
    const auto first = make<probes::Dialog>();
    const auto second = make<probes::Dialog>();
    const auto withdrawn = make<probes::Dialog>();
    OLWindow* window = parent->window();
    window->olBeginSheet(first, [&](DialogResult result) {
        note(u"first"_s)(result);
        // Beginning the same sheet from its own completion must work, so its first round has to be
        // fully over when the completion runs.
        window->olBeginSheet(first, note(u"again"_s));
    });
    window->olBeginSheet(withdrawn, note(u"withdrawn"_s));
    window->olBeginSheet(second, note(u"second"_s));
    EXPECT_EQ(QApplication::activeModalWidget(), first->window());
    EXPECT_FALSE(second->isWindowVisible());

    // A sheet that ends before its turn still gets its completion and is then passed over in the
    // queue.
    withdrawn->window()->olEndSheetWithReturnCode(DialogResult::Cancel);
    first->ui->ok->click();
    EXPECT_EQ(window->attachedSheet(), second->window());
    QTest::keyClick(second->window(), Qt::Key_Escape);
    EXPECT_TRUE(first->isWindowVisible());
    // The parent is no sheet itself, so this call must add no ending to the list.
    window->olEndSheetWithReturnCode(DialogResult::OK);
    first->window()->olEndSheetWithReturnCode(DialogResult::OK);

    EXPECT_THAT(endings, ElementsAre("withdrawn cancel", "first OK", "second cancel", "again OK"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SheetTest, ParentThatGoesCancelsAndReleasesItsSheets)
{
    auto parent = probes::shownWindow();
    const auto kept = make<probes::Dialog>();
    // The test keeps no pointer to this dialog, so only the parent's side holds it. The waiting
    // one is also held by the test and must survive the parent.
    parent->window()->olBeginSheet(make<probes::Dialog>(), note(u"shown"_s));
    parent->window()->olBeginSheet(kept, note(u"waiting"_s));
    const std::weak_ptr shown = parent->window()->attachedSheet()->windowController();

    parent.reset();
    EXPECT_THAT(endings, ElementsAre("shown cancel", "waiting cancel"));
    EXPECT_TRUE(shown.expired());
    // Lets pending deletions run first, so that a window wrongly released with the parent would be
    // noticed.
    settle();
    EXPECT_TRUE(kept->isWindowLoaded());
}

TEST_F(SheetTest, KeepsTheFocusThatItWasLoadedWith)
{
    const auto parent = probes::shownWindow();
    const auto sheet = make<probes::Dialog>();
    // Asking for the window loads it; until then ui is null and there is no button to focus.
    sheet->window();
    sheet->ui->cancel->setFocus();
    parent->window()->olBeginSheet(sheet);
    settle();
    EXPECT_EQ(sheet->window()->focusWidget(), sheet->ui->cancel);
}

TEST_F(SheetTest, TakesTheAppearanceOfItsParentUntilItEnds)
{
    const auto parent = probes::shownWindow();
    const auto sheet = make<probes::Dialog>();
    // Takes the opposite of what the parent has, so the check cannot pass merely because both
    // windows share a default.
    const Appearance forced =
        Theme::appearanceOf(parent->window()) == Appearance::Dark ? Appearance::Light : Appearance::Dark;
    Theme::setAppearance(parent->window(), forced);
    parent->window()->olBeginSheet(sheet);
    EXPECT_EQ(Theme::appearanceOf(sheet->window()), forced);

    sheet->ui->ok->click();
    EXPECT_NE(Theme::appearanceOf(sheet->window()), forced);
}

// The outer step runs inside the dialog's run and the inner one inside the sheet's. The sheet
// returns first, and only then is the dialog cancelled.
TEST_F(SheetTest, BlockingSheetSitsOnAModalWindow)
{
    const auto dialog = make<probes::Dialog>();
    const auto sheet = make<probes::Dialog>();
    whileBlocked([&] {
        whileBlocked([&] { sheet->ui->ok->click(); });
        note(u"sheet"_s)(dialog->window()->runSheet(sheet));
        dialog->ui->cancel->click();
    });
    note(u"dialog"_s)(dialog->runModal());
    EXPECT_THAT(endings, ElementsAre("sheet OK", "dialog cancel"));
}

// The outer dialog hides at once, but its runModal() can return only after the inner run on top of
// it has unwound. So the inner ending is noted first, although the outer one was decided earlier.
TEST_F(ModalRunTest, OuterRunCanEndBeforeTheInnerOne)
{
    const auto outer = make<probes::Dialog>();
    const auto inner = make<probes::Dialog>();
    whileBlocked([&] {
        whileBlocked([&] {
            outer->closeDialogOK();
            EXPECT_FALSE(outer->isWindowVisible());
            EXPECT_EQ(Application::modalWindow(), inner->window());
            Application::abortModal();
        });
        note(u"inner"_s)(inner->runModal());
    });
    note(u"outer"_s)(outer->runModal());
    EXPECT_THAT(endings, ElementsAre("inner cancel", "outer OK"));
    EXPECT_EQ(Application::modalWindow(), nullptr);
}

TEST_F(ModalRunTest, AllRunsEndAtTeardownAndHoldTheirControllersUntilThen)
{
    const auto parent = probes::shownWindow();
    auto dialog = make<probes::Dialog>();
    whileBlocked([&] {
        whileBlocked([&] {
            // Takes away the test's pointer while runModal() is still on the stack below. The
            // controller must stay alive until that run returns.
            const std::weak_ptr weak = std::exchange(dialog, nullptr);
            Application::endAllModalRuns();
            EXPECT_FALSE(weak.expired());
        });
        note(u"sheet"_s)(parent->window()->runSheet(make<probes::Dialog>()));
    });
    note(u"dialog"_s)(dialog->runModal());
    EXPECT_THAT(endings, ElementsAre("sheet cancel", "dialog cancel"));
}

TEST_F(ModalRunTest, StandsAboveTheFloatingWindowsUntilItEnds)
{
    const auto panel = probes::shownWindow();
    panel->window()->setLevel(WindowLevel::Floating);
    // Tries both levels, as the run must restore the one the dialog had before and not simply fall
    // back to Normal.
    for (const WindowLevel own : {WindowLevel::Normal, WindowLevel::Floating}) {
        const auto dialog = make<probes::Dialog>();
        dialog->window()->setLevel(own);
        whileBlocked([&] {
            EXPECT_EQ(dialog->window()->level(), WindowLevel::ModalPanel);
            EXPECT_TRUE(dialog->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            dialog->ui->ok->click();
        });
        dialog->runModal();

        EXPECT_EQ(dialog->window()->level(), own);
        EXPECT_EQ(dialog->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), own != WindowLevel::Normal);
        EXPECT_EQ(panel->window()->level(), WindowLevel::Floating);
        EXPECT_TRUE(panel->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

// The result arrives while the dialog is still being shown, before the run waits. No step is
// queued with whileBlocked(), so a run that waited anyway would have nothing to end it.
TEST_F(ModalRunTest, DialogThatEndsAsItAppearsDoesNotBlock)
{
    struct Hasty : OLViewController {
        void viewDidAppear() override { window()->closeWithResult(DialogResult::OK); }
    };
    const auto dialog = make<OLDialogWindowController>();
    dialog->setContentViewController(make<Hasty>());

    EXPECT_EQ(dialog->runModal(), DialogResult::OK);
    settle();
    EXPECT_FALSE(dialog->isWindowVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

} // namespace
} // namespace ol
