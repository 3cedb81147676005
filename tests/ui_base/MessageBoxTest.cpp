/*
 * Drives message boxes by button, key, window close, countdown and closing call, and compares what
 * their callbacks recorded with what is expected. The fixture's boxes write to two lists, one
 * filled by the button callbacks and one by the overall result callback, so a test can tell a box
 * answered through a button from one closed by code. A box shown without blocking is reached
 * through shownBox() after the call. The blocking calls return only when the box is answered, so a
 * NextBox has to be in place before them.
 */
#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/windows/Application.h"
#include "sample_host/support/ScenePlayer.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using enum MessageBoxResult;
using testing::ElementsAre;
using testing::IsEmpty;

class PlainDialog : public OLDialogWindowController {
    QWidget* loadWindow() override { return new QLabel(u"Dialog"_s); }
};

class MessageBoxTest : public UiTest {
protected:
    std::shared_ptr<OLMessageBox> newBox(const QStringList& buttons = {})
    {
        auto box = factory->newMessageBoxWithTitle(u"Title"_s, u"Message"_s);
        // QStringList::value gives an empty string past the end of the list, so a call with two
        // titles sets the third and fourth empty, and newBox() sets all four empty.
        box->setDefaultButtonTitle(buttons.value(0));
        box->setAlternateButtonTitle(buttons.value(1));
        box->setOtherButtonTitle(buttons.value(2));
        box->setMiscellaneousButtonTitle(buttons.value(3));
        // The callbacks capture the fixture and not the box. Capturing the box's shared pointer
        // would keep it alive and spoil the test that expects its weak pointer to expire.
        box->setDefaultButtonCallback([this] { actions << Default; });
        box->setAlternateButtonCallback([this] { actions << Alternate; });
        box->setOtherButtonCallback([this] { actions << Other; });
        box->setMiscellaneousButtonCallback([this] { actions << Miscellaneous; });
        box->setMessageBoxCallback([this](MessageBoxResult result) { results << result; });
        return box;
    }

    std::shared_ptr<OLMessageBoxFactory> factory = sample::messageBoxFactory();
    QList<MessageBoxResult> actions;
    QList<MessageBoxResult> results;
};

TEST_F(MessageBoxTest, EachButtonRunsItsActionAndGivesItsResult)
{
    for (const auto& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
        newBox({u"A"_s, u"B"_s, u"C"_s, u"D"_s})->showMessageBox();
        shownBox().press(title);
    }
    // With the second and third titles empty, the fourth button still gives Miscellaneous: a
    // result belongs to the button's slot, not to its place in the row.
    newBox({u"A"_s, {}, {}, u"D"_s})->showMessageBox();
    shownBox().press(u"D"_s);

    EXPECT_THAT(results, ElementsAre(Default, Alternate, Other, Miscellaneous, Miscellaneous));
    EXPECT_EQ(actions, results);
}

TEST_F(MessageBoxTest, OwnsItselfWhileShownAndReportsAClosingOnce)
{
    std::weak_ptr<OLMessageBox> weak;
    {
        const auto box = newBox();
        // Closing a box before it has been shown must leave no result, which is why Other is
        // missing from the list checked below.
        box->closeMessageBox(Other);
        box->showMessageBox();
        weak = box;
    }
    EXPECT_THAT(shownBox().buttons, ElementsAre(u"OK"_s));

    // The caller's shared pointer went out of scope above, so the box has to be kept alive by
    // being shown. The first closing gives the result, the second must add nothing, and neither
    // runs a button callback.
    closeMessageBox(weak, Alternate);
    closeMessageBox(weak, Default);
    settle();

    EXPECT_THAT(results, ElementsAre(Alternate));
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(MessageBoxTest, EscapeAndTheCloseBoxNeverMeanYes)
{
    // Expected results follow the titles, not the slots: No gives Alternate, but a Cancel beside
    // it wins with Other, and a Cancel in the first slot gives Default even though the countdown
    // is on the second. Buy / Learn more has no button that declines, so nothing is reported.
    const struct {
        QStringList buttons;
        int seconds;
        bool marketing;
        QList<MessageBoxResult> expected;
    } cases[] = {
        {{u"Yes"_s, u"No"_s}, 0, false, {Alternate}},
        {{u"Cancel"_s, u"Skip"_s}, 9, false, {Default}},
        {{u"Yes"_s, u"No"_s, u"Cancel"_s}, 0, false, {Other}},
        {{u"Join"_s, u"Decline"_s}, 9, false, {Alternate}},
        {{}, 0, false, {Default}},
        {{u"Buy"_s, u"Learn more"_s}, 0, false, {}},
        {{u"Buy"_s, u"Close"_s}, 0, true, {NoAnswer}},
    };
    for (const auto& row : cases) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(qPrintable(row.buttons.join(u'/')));
            results.clear();
            actions.clear();
            const auto box = newBox(row.buttons);
            box->setTimerButton(Alternate);
            box->setTimerSeconds(row.seconds);
            box->setDismissesWithoutAnswer(row.marketing);
            box->showMessageBox();

            byKey ? shownBox().pressEscape() : shownBox().window->performClose();

            EXPECT_EQ(results, row.expected);
            // An answer through a button also runs that button's action. The marketing row ends
            // with NoAnswer, which belongs to no button, so its action list stays empty.
            EXPECT_EQ(actions, row.marketing ? QList<MessageBoxResult>() : row.expected);
            // The Buy / Learn more box has not been answered at this point, so it is closed here
            // before the next round looks up the shown box. The lists are cleared at the top of
            // each round, so a result from this call does not carry over.
            box->closeMessageBox(NoAnswer);
        }
    }
}

TEST_F(MessageBoxTest, CountdownRunsOnTheAlternateButtonAndPressesIt)
{
    const auto box = newBox({u"Join"_s, u"Cancel"_s});
    box->setTimerButton(Alternate);
    box->setTimerSeconds(3);
    box->showMessageBox();

    desktop->advance(2s);
    // Two of the three seconds have passed, so the title counts 1.
    EXPECT_THAT(shownBox().buttons, ElementsAre(u"Join"_s, u"Cancel (1)"_s));
    // This goes four seconds past the end of the countdown, and there must still be a single
    // result.
    desktop->advance(5s);
    EXPECT_THAT(results, ElementsAre(Alternate));
}

TEST_F(MessageBoxTest, BlockingBoxesReturnTheAnswerAndKeepTheCheckBox)
{
    const auto parent = make<PlainDialog>();
    parent->showWindow();
    // The second round passes no window, so the same call also has to work for a box without a
    // sheet parent.
    for (OLWindow* window : {parent->window(), static_cast<OLWindow*>(nullptr)}) {
        const auto box = newBox({u"Yes"_s, u"No"_s});
        box->setAdditionalCheckButtonTitle(u"Do not ask again"_s);
        // Has to exist before the blocking call, because it acts on the box while that call has
        // not yet returned. Return then presses the default button, which gives Default.
        const NextBox question([](const ShownBox& shown) {
            shown.checkBox()->click();
            QTest::keyClick(shown.window.data(), Qt::Key_Return);
        });

        EXPECT_EQ(box->showMessageBoxModalAsSheet(window), Default);
        EXPECT_TRUE(box->additionalCheckButtonState());
        EXPECT_TRUE(question.isModal);
        EXPECT_EQ(question.sheetParent, window);
    }

    const auto withdrawn = newBox();
    // Both closings happen while the box blocks. The first one decides the returned value, so the
    // later Default is lost.
    const NextBox closer([&](const ShownBox&) {
        withdrawn->closeMessageBox(Other);
        withdrawn->closeMessageBox(Default);
    });
    EXPECT_EQ(withdrawn->showMessageBoxModal(), Other);
    EXPECT_THAT(results, ElementsAre(Default, Default, Other));
}

TEST_F(MessageBoxTest, SheetsThatLoseTheirWindowGetNoAnswer)
{
    const auto parent = make<PlainDialog>();
    parent->showWindow();
    // The withdrawn box is asked for second, between two others on the same window. Taking it back
    // must leave its neighbours waiting; they get NoAnswer when the parent closes, after the
    // Alternate.
    const auto withdrawn = newBox();
    newBox()->showMessageBoxAsSheet(parent->window());
    withdrawn->showMessageBoxAsSheet(parent->window());
    newBox()->showMessageBoxAsSheet(parent->window());

    withdrawn->closeMessageBox(Alternate);
    parent->close();
    settle();

    EXPECT_THAT(results, ElementsAre(Alternate, NoAnswer, NoAnswer));
}

TEST_F(MessageBoxTest, TakesInputWhenShownDuringAModalDialog)
{
    const auto dialog = make<PlainDialog>();
    // Set up before runModal(), which does not return until the dialog is closed from in here.
    whileBlocked([&] {
        newBox()->showMessageBox();
        // Sent to the native window, where modality is enforced.
        QTest::keyClick(shownBox().window->windowHandle(), Qt::Key_Escape);
        // A box without titles has a single OK button, and Escape counts as pressing it.
        EXPECT_THAT(results, ElementsAre(Default));
        dialog->close();
    });
    dialog->runModal();
}

TEST_F(MessageBoxTest, BoxOfItsOwnStandsAboveTheFloatingWindows)
{
    newBox()->showMessageBox();
    const QPointer<OLWindow> box = shownBox().window;
    const auto panel = make<PlainDialog>();
    panel->window()->setLevel(WindowLevel::Floating);
    panel->showWindow();

    EXPECT_EQ(box->level(), WindowLevel::ModalPanel);
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // As a scene's picture stacks them, though the panel came later.
    EXPECT_EQ(sample::shownWindows().last(), box);
    // Answers the first box, so that the blocking one below is looked at without it.
    shownBox().pressDefault();

    const NextBox blocking([](const ShownBox& shown) {
        EXPECT_EQ(shown.window->level(), WindowLevel::ModalPanel);
        EXPECT_EQ(sample::shownWindows().last(), shown.window);
        shown.pressDefault();
    });
    newBox()->showMessageBoxModal();
    // The blocking box must not have changed the level of a window that was already there.
    EXPECT_EQ(panel->window()->level(), WindowLevel::Floating);
}

TEST_F(MessageBoxTest, TellsTheHostWhichWindowToKeepFromRemoteInput)
{
    const auto remoteInput = std::make_shared<sample::SampleBlockRemoteInputViewModel>();
    // Replaces the fixture's factory before newBox() is called, since newBox() takes its box from
    // whichever factory is set then.
    factory = std::make_shared<OLMessageBoxFactoryImpl>(
        nullptr, OLBlockRemoteInputViewModelFactory{[=] { return remoteInput; }});
    const auto box = newBox();
    box->setBlockedForRemoteInput(true);

    box->showMessageBox();
    EXPECT_EQ(remoteInput->blockedWindowNumber, shownBox().window->windowNumber());
    shownBox().pressDefault();
    EXPECT_EQ(remoteInput->blockedWindowNumber, std::nullopt);
}

TEST_F(MessageBoxTest, ShowsAPartnersPictureAndTextsAsTheyAreAndFitsTheScreen)
{
    // Markup, an ampersand and a place marker would each come out changed if the text were taken
    // as rich text, as a shortcut mark or as a format string.
    const QString name = u"<b>x</b> & %2"_s;
    const auto box = newBox({name, name});
    // An unbroken word of 3000 letters and 200 further lines would push the box past the screen in
    // both directions if it simply grew with its text.
    box->setMessage(name + QString(3000, u'W') + u"\nline"_s.repeated(200));
    box->setTimerButton(Alternate);
    box->setTimerSeconds(5);
    box->setAccountId(7);
    box->setShouldLoadAccountImage(true);
    box->showMessageBox();
    settle();

    const ShownBox shown = shownBox();
    EXPECT_THAT(shown.buttons, ElementsAre(name, name + u" (5)"_s));
    EXPECT_EQ(shown.window->findChild<OLAccountImageView*>()->account().image, sample::accountPicture(7, 64));
    EXPECT_TRUE(shown.window->screen()->geometry().contains(shown.window->geometry()));
}

} // namespace
} // namespace ol::test
