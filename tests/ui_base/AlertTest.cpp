/*
 * Checks what alerts and errors answer, whom a chosen recovery reaches, when an error may show and
 * where its box opens. Calls that block are prepared for: an object created beforehand answers the
 * next box and records what it showed. Sheets and boxes that do not block are worked directly
 * through the box now on screen.
 */
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::Truly;

// The values run 7, 8, 9 while the buttons stand at 0, 1, 2, so handing on a button's position in
// place of its option would show up in `taken`.
enum class Way { Retry = 7, SignOut, Cancel };

struct Recoverer : ErrorRecoveryDelegate<Way> {
    RecoveryOptions recoveryOptions() const override
    {
        return {{Way::Retry, u"Retry"_s}, {Way::SignOut, u"Sign out"_s}, {Way::Cancel, u"Cancel"_s}};
    }
    void attemptRecovery(Way way) override { taken << way; }

    QList<Way> taken;
};

using AlertTest = UiTest;

TEST_F(AlertTest, AnswersCountFromAThousandInTheOrderOfTheButtons)
{
    const OLAlert alert{.messageText = u"Remove it?"_s, .buttons = {u"Remove"_s, u"Cancel"_s}};
    // Both must exist before runModal, which blocks until its box is answered. The first accepts
    // the default button, giving 1000; the second presses Escape, which picks Cancel, the second
    // button, giving 1001.
    const NextBox first;
    const NextBox second(&ShownBox::pressEscape);

    EXPECT_EQ(static_cast<int>(alert.runModal()), 1000);
    EXPECT_EQ(static_cast<int>(alert.runModal()), 1001);

    OLWindow parent;
    parent.show();
    std::optional<AlertResult> result;
    alert.beginSheet(&parent, [&](AlertResult answer) { result = answer; });
    // Closing the parent ends the sheet without a choice, and the callback still has to run, with
    // NoAnswer.
    parent.close();
    settle();
    EXPECT_EQ(result, AlertResult::NoAnswer);
}

TEST_F(AlertTest, TheChosenRecoveryReachesTheDelegateHoweverTheErrorIsShown)
{
    const auto recoverer = std::make_shared<Recoverer>();
    const Error error = DelegatingRecoverableError({u"No list"_s, u"Try again."_s}, recoverer);
    OLWindow parent;
    parent.show();

    // Each way of showing the error takes a different option: the modal box Sign out, the sheet
    // its default Retry, the free box Cancel through Escape.
    const NextBox modal(u"Sign out"_s);
    presentError(error);
    EXPECT_EQ(modal.title, u"No list"_s);
    EXPECT_EQ(modal.message, u"Try again."_s);
    EXPECT_THAT(modal.buttons, ElementsAre(u"Retry"_s, u"Sign out"_s, u"Cancel"_s));

    presentErrorAsSheet(error, &parent);
    EXPECT_EQ(shownBox().sheetParent, &parent);
    shownBox().pressDefault();
    settle();

    sample::messageBoxFactory()->newMessageBoxWithError(error)->showMessageBox();
    EXPECT_EQ(shownBox().buttons, modal.buttons);
    shownBox().pressEscape();

    // This sheet goes down with its parent and must not count as a choice, so `taken` ends with
    // three entries and not four.
    presentErrorAsSheet(error, &parent);
    parent.close();
    settle();

    EXPECT_THAT(recoverer->taken, ElementsAre(Way::SignOut, Way::Retry, Way::Cancel));
}

TEST_F(AlertTest, AnErrorShowsWhileTheApplicationRunsAUserInterfaceAndNeverOnceTheHostHasTornItDown)
{
    const Error error{u"No list"_s, u"Try again."_s};
    OLWindow parent;
    parent.show();
    const auto presentBoth = [&] {
        presentError(error);
        presentErrorAsSheet(error, &parent);
        // Settling here, inside the scope of the NoBox, gives a box that opens late the chance to
        // be noticed.
        settle();
    };

    // Two editions one after the other, say the setup assistant and then Prime, of which the first ends late.
    std::optional<Application::UserInterfaceUp> first(std::in_place);
    std::optional<Application::UserInterfaceUp> second(std::in_place);
    // `second` still stands for a running user interface, so the error below has to show. Only
    // when both are gone must it stay away.
    first.reset();
    {
        const NextBox modal;
        presentError(error);
        EXPECT_EQ(modal.title, u"No list"_s);
    }
    second.reset();
    EXPECT_FALSE(Application::runsUserInterface());
    {
        const NoBox none("after the host had torn its user interface down");
        presentBoth();
    }

    // The host brings another up.
    first.emplace();
    const NextBox again;
    presentError(error);
    EXPECT_EQ(again.title, u"No list"_s);
}

TEST_F(AlertTest, ABoxOfItsOwnOpensOverTheModalOrActiveWindowElseInTheMiddleOfTheScreen)
{
    // Where a box without a window opens, shown and then run modally.
    const auto boxCenters = [] {
        QList<QPoint> centers;
        const auto look = [&centers](const ShownBox& shown) {
            // A box without a window adds no center, so the list falls short of the two entries
            // that the matcher demands.
            if (shown.window)
                centers.append(shown.window->frameGeometry().center());
            shown.pressDefault();
        };
        const Error error{.errorDescription = u"The disk is full"_s};
        sample::messageBoxFactory()->newMessageBoxWithError(error)->showMessageBox();
        look(shownBox());
        // Has to be in place before presentError, which blocks until `look` has pressed the
        // default button.
        const NextBox blocking(look);
        presentError(error);
        return centers;
    };
    // To within the window frame, which nobody knows before the box is first shown.
    const auto centeredOn = [](QPoint center) {
        // Adds the horizontal and vertical distance, so both together may come to Gap::Small at
        // most.
        const auto isNear = [center](QPoint point) { return (point - center).manhattanLength() <= Gap::Small; };
        return AllOf(SizeIs(2), Each(Truly(isNear)));
    };

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_THAT(boxCenters(), centeredOn(screen.center()));

    OLWindow active;
    active.setContentSize({560, 400});
    // This window sits near the top left and the modal one near the bottom right, which keeps
    // their centers apart, so a box over the wrong one is noticed.
    active.move(screen.topLeft() + QPoint(Gap::Large, Gap::Large));
    active.makeKeyAndOrderFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
    EXPECT_THAT(boxCenters(), centeredOn(active.frameGeometry().center()));

    // Another application may have the keyboard while ours waits for an answer.
    OLWindow modal;
    modal.setContentSize({480, 320});
    // The corner lies 560 left of and 400 above the screen's bottom right; with a size of 480 by
    // 320, that leaves 80 on both sides.
    modal.move(screen.bottomRight() - QPoint(560, 400));
    // Queued before the modal loop starts, since runModalForWindow returns only after the window
    // is closed, which the action does last. Clearing the active window leaves the modal one as
    // the only reason to open there.
    whileBlocked([&] {
        QApplication::setActiveWindow(nullptr);
        EXPECT_THAT(boxCenters(), centeredOn(modal.frameGeometry().center()));
        modal.close();
    });
    Application::runModalForWindow(&modal);
}

} // namespace
} // namespace ol::test
