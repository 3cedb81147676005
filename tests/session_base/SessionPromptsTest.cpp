/*
 * Checks the prompts and dialogs that a session puts before the user, by calling the session's
 * connectors as the session would and answering the boxes that come up. A user interaction, made
 * by its factory, links a connector's delegate to the message boxes, so it has to exist before the
 * connector is called. The tests then look at the replies, the boxes still shown and the values
 * stored in the session or in a view model. Several of them also end the interaction or handler
 * early, to see whether its box goes with it.
 */
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_base/dialogs/OLConnectionInfoWindowController.h"
#include "session_base/dialogs/OLCustomQualityWindowController.h"
#include "session_base/dialogs/OLSessionCommentViewController.h"
#include "session_base/handlers/OLLocalVoipResultHandler.h"
#include "session_base/handlers/OLRemoteScreenSessionMessageHandler.h"
#include "session_base/interactions/SessionUserInteractions.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QPlainTextEdit>

namespace ol::test {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SessionPromptsTest : public UiTest {
protected:
    const std::shared_ptr<sample::SampleSession> session = make<sample::SampleSession>();
    const std::shared_ptr<OLMessageBoxFactory> boxes = sample::messageBoxFactory();
};

TEST_F(SessionPromptsTest, OnlyAllowConsentsToARecording)
{
    std::shared_ptr<OLUserInteractions> interaction;
    // The locked delegate is used without a check, so an interaction must be alive when this is
    // called. The loop below makes a new one on every turn before it asks.
    const auto ask = [&](Callback<void(bool)> reply) {
        session->confirmRecordingConnector->delegate.lock()->confirmRecording(u"Tomas"_s, 10, std::move(reply));
    };
    // Pressing Allow is the one answer that gives true. The question is asked with 10 seconds, so
    // advancing the clock by 10s runs it out. Asking anew ends the first question with false and
    // leaves a second one open, whose reply is empty.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"allow", [] { shownBox().press(u"Allow"_s); }, true},
        {"deny", [] { shownBox().press(u"Deny"_s); }, false},
        {"escape", [] { shownBox().pressEscape(); }, false},
        {"time", [&] { desktop->advance(10s); }, false},
        {"asked anew", [&] { ask({}); }, false},
        {"teardown", [&] { interaction->teardownUserInteraction(); }, false},
        {"release", [&] { interaction.reset(); }, false},
    };
    for (const auto& [name, answer, isAllowed] : cases) {
        interaction =
            OLConfirmRecordingUserInteractionsFactory(session->confirmRecordingConnectorViewModelFactory(), boxes)
                .newUserInteraction();
        // A list rather than a single value, so that a reply given twice fails as surely as one
        // that never comes.
        QList<bool> replies;
        ask([&](bool allowed) { replies << allowed; });
        answer();
        EXPECT_THAT(replies, ElementsAre(isAllowed)) << name;
        // Closes what may still be open, such as the second question of "asked anew", while
        // `replies` is still alive. After "release" the pointer is already empty and this does
        // nothing.
        interaction.reset();
        EXPECT_THAT(shownBoxes(), IsEmpty()) << name;
    }
}

TEST_F(SessionPromptsTest, ARecordingSurvivesTheSessionAndACancelledFilePanel)
{
    auto interaction = OLSessionRecordingUserInteractionsFactory(session->sessionRecordingConnectorViewModelFactory(),
                                                                 boxes, {}, u"olrec"_s)
                           .newUserInteraction();
    QList<std::optional<QUrl>> replies;
    session->recordingConnector->delegate.lock()->askWhereToSaveRecording(u"../Office"_s,
                                                                          [&](const auto& url) { replies << url; });
    // The interaction ends while its question is open. Unlike the consent to a recording, this
    // question has to stay, because the recording still needs a place to go.
    interaction->teardownUserInteraction();
    interaction.reset();

    // The first file panel brings no file, so there is no reply yet and the question can be
    // answered again with a second Save.
    shownBox().press(u"Save"_s);
    EXPECT_THAT(replies, IsEmpty());
    // The session name must not act as a path: "../Office" is suggested as "--Office".
    EXPECT_EQ(desktop->savePanels.value(0).suggestedName, u"--Office"_s);
    desktop->answerSavePanel(QUrl(u"file:///films/office"_s));
    shownBox().press(u"Save"_s);
    // The chosen name had no ending, so "office" comes back as "office.olrec", with the ending
    // given to the factory.
    EXPECT_THAT(replies, ElementsAre(QUrl(u"file:///films/office.olrec"_s)));
}

TEST_F(SessionPromptsTest, TheRecordingQuestionBlocksWhenTheHostSaysSo)
{
    const auto interaction =
        OLSessionRecordingUserInteractionsFactory(
            session->sessionRecordingConnectorViewModelFactory(), boxes, [] { return true; }, u"olrec"_s)
            .newUserInteraction();
    QList<std::optional<QUrl>> replies;
    // Has to be in place before the question is asked: the call below returns only once the box is
    // answered, and the reply is checked straight after it.
    const NextBox question(u"Discard"_s);
    session->recordingConnector->delegate.lock()->askWhereToSaveRecording({}, [&](const auto& url) { replies << url; });
    EXPECT_THAT(replies, ElementsAre(std::nullopt));
}

TEST_F(SessionPromptsTest, APartnerCannotFloodTheScreenWithMessages)
{
    const auto interaction =
        OLReceivedMessageBoxUserInteractionsFactory(session->receivedMessageBoxConnectorViewModelFactory(), boxes)
            .newUserInteraction();
    // Eight messages leave five boxes, and the one in front carries the eighth. The limit thus
    // holds without turning the newest message away.
    for (int number = 1; number <= 8; ++number)
        session->receivedMessageConnector->delegate.lock()->showReceivedMessage({}, QString::number(number));
    EXPECT_EQ(shownBoxes().size(), 5);
    EXPECT_EQ(shownBox().message, u"8"_s);
    interaction->teardownUserInteraction();
    EXPECT_THAT(shownBoxes(), IsEmpty());
}

TEST_F(SessionPromptsTest, HandlersShowOneBoxAtATimeAndTakeItWithThem)
{
    const auto content = make<OLViewController>();
    const auto window = stage.show(content, {400, 300});
    auto messages = make<OLRemoteScreenSessionMessageHandler>(session->messages, boxes, content.get());
    session->messages->showMessageCallback({}, u"First"_s);
    // Takes the place of the first message instead of opening a second sheet on the window.
    session->messages->showMessageCallback({}, u"Second"_s);
    EXPECT_EQ(shownBox().message, u"Second"_s);
    EXPECT_EQ(shownBox().sheetParent, window->window());
    // Releasing the handler must take its open box along, otherwise the last check of this test
    // would still find it.
    messages.reset();

    OLLocalVoipResultHandler voice(boxes);
    // No named result is used here: 42 stands for a value the handler does not know, which must
    // still give the user a text.
    voice.handleResult(OLLocalVoipResult(42));
    EXPECT_TRUE(shownBox().message.contains(u"try again"_s));
    // Success shows nothing itself and also removes the box left by the failure before it.
    voice.handleResult(OLLocalVoipResult::Success);
    EXPECT_THAT(shownBoxes(), IsEmpty());
}

TEST_F(SessionPromptsTest, TheCommentIsSavedHoweverItsPopoverCloses)
{
    auto* anchor = new QWidget;
    stage.show(anchor, {200, 100});
    const auto popover = OLSessionCommentViewController::newPopover(session->sessionCommentViewModelFactory());
    // The same popover is shown twice. Each turn expects exactly its own text, so the comment
    // saved by the first must not linger in the second.
    for (const bool pressesDone : {true, false}) {
        popover->showRelativeToRect({}, anchor, Qt::BottomEdge);
        const QString text = pressesDone ? u"Driver updated"_s : u"Call back"_s;
        typeInto(find<QPlainTextEdit>(popover->window()), text);
        if (pressesDone)
            click(popover->window(), u"Done"_s);
        else
            pressKey(popover->window(), Qt::Key_Escape);
        // Escape saves just as Done does, so text typed before the popover closes is not lost.
        EXPECT_FALSE(popover->isShown());
        EXPECT_EQ(session->comment(), text);
    }
}

TEST_F(SessionPromptsTest, DialogsEditAndFollowTheirViewModels)
{
    const auto quality = session->customQualityViewModelFactory().newCustomQualityViewModel();
    const auto dialog = make<OLCustomQualityWindowController>(quality);
    // Handed over before runModal, which blocks until the dialog closes; the clicks are made in
    // the meantime.
    whileBlocked([&] {
        click(dialog->window(), u"Keep videos smooth"_s);
        click(dialog->window(), u"Apply"_s);
    });
    EXPECT_EQ(dialog->runModal(), DialogResult::OK);
    EXPECT_TRUE(quality->fastVideoStreaming());

    const auto info = session->connectionInfoViewModelFactory().newConnectionInfoViewModel();
    stage.show(make<OLConnectionInfoWindowController>(info));
    EXPECT_TRUE(shows(nullptr, u"1280 × 720"_s));
    // Changes the view model while the dialog is open. A width of -1 is no size, so the text turns
    // from "1280 × 720" to "Unknown" instead of printing the numbers.
    info->screenSize.set({-1, 0});
    EXPECT_TRUE(shows(nullptr, u"Unknown"_s));
}

} // namespace

} // namespace ol::test
