/*
 * Tests the dialogs that assign a computer or a service case and those that invite by mail or text
 * message. The first group puts the local-assignment window up as a sheet and plays its host by
 * calling the callbacks on the data source; each end of the sheet adds one result. The second
 * group goes through the partner-list utilities, whose mail invitation and question boxes block,
 * so the clicks have to be arranged before the call. Both also check whether an error that arrives
 * after its window has closed is still shown.
 */
#include "dialogs/sign_in/SignInTexts.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "partner_list/dialogs/OLPLUtilsImpl.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/partner_list/dialogs/SampleAssignLocalComputer.h"
#include "sample_host/partner_list/dialogs/SampleAssignments.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"
#include "sample_host/support/Answers.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "tests/partner_list/dialogs/PartnerDialogTest.h"
#include "ui_base/invitation/InvitationTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <QPlainTextEdit>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Plays the host of the sheet. What the sheet asks for is mocked here; the other direction, such
// as tfaChallengeStartedCallback, is called by the tests, and only once the sheet is up to receive
// it.
struct MockAssignment : OLPartnerListAssignLocalComputerDataSource {
    MOCK_METHOD(void, requestAssignComputer, (Callback<void(const std::optional<Error>&)>), (override));
    MOCK_METHOD(void, useOtherAccount, (), (override));
    MOCK_METHOD(void, acceptTFAChallenge, (int), (override));
    MOCK_METHOD(void, abortTFAChallenge, (), (override));
};

struct MockSingleSignOn : OLSSOBrowserViewModel {
    MockSingleSignOn() { ssoLoginUrl.set(QUrl(u"https://sso.example.com/"_s)); }
    MOCK_METHOD(void, cancelSSO, (), (override));
};

class AssignThisComputerTest : public PartnerDialogTest {
protected:
    void showSheet(std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> dataSource)
    {
        // Each call makes a new parent window, so a test can show a second sheet after the first
        // has ended, while results keeps growing across both.
        stage.show(new QWidget, {600, 500})
            ->window()
            ->olBeginSheet(make<OLPartnerListAssignLocalComputerWindowController>(
                               std::move(dataSource), sample::consoleLauncherViewModelFactory()),
                           [this](DialogResult result) { results.push_back(result); });
        settle();
    }

    const std::shared_ptr<MockAssignment> host = std::make_shared<testing::StrictMock<MockAssignment>>();
    std::vector<DialogResult> results;
};

TEST_F(AssignThisComputerTest, SignsInToAnotherAccountWithASecurityCode)
{
    QString owner;
    showSheet(sample::assignLocalComputerDataSourceFactory({u"Mara"_s, [&](const QString& name) { owner = name; }})
                  .newAssignLocalComputerDataSourceWithMessage(u"Why"_s, false));
    EXPECT_FALSE(tryFind<QLineEdit>(dialog()));
    click(dialog(), IDS_ASSIGN_LOCAL_OTHER_ACCOUNT);
    typeInto(findField(dialog(), IDS_EMAIL), sample::LoginAddress::twoFactor);
    {
        // Signing in without typing a password raises an error box, and the sheet stays open for
        // another try. The catcher has to exist before the click.
        NextBox wrongPassword;
        click(dialog(), IDS_ASSIGN_BUTTON);
        EXPECT_EQ(wrongPassword.title, QString(IDS_BUDDY_ERROR_TITLE));
    }

    typeInto(findField(dialog(), IDS_PASSWORD), u"long enough"_s);
    pressKey(dialog(), Qt::Key_Return);
    // The space is typed on purpose: the code is accepted with the gap in it.
    typeInto(findField(dialog(), IDS_BUDDY_LOGIN_TFA_CODE), u"123 456"_s);
    pressKey(dialog(), Qt::Key_Return);
    EXPECT_EQ(owner, sample::LoginAddress::twoFactor);
    EXPECT_THAT(results, ElementsAre(DialogResult::OK));
}

// Starting again at 200 s must replace the first timer. The second runs out 300 s after its own
// start: 299 s pass with nothing, then 1 s more brings one abort. A leftover first timer would
// fire 100 s after the restart, and the strict mock would fail on that call.
TEST_F(AssignThisComputerTest, AChallengeHasOneTimerThatItsAnswerStops)
{
    showSheet(host);
    host->tfaChallengeStartedCallback();
    desktop->advance(200s);
    host->tfaChallengeStartedCallback();
    desktop->advance(299s);
    EXPECT_CALL(*host, abortTFAChallenge());
    desktop->advance(1s);
    EXPECT_TRUE(shows(dialog(), IDS_ASSIGN_BUTTON));

    host->tfaChallengeStartedCallback();
    typeInto(findField(dialog()), u"012345"_s);
    // The answer is handed over as a number, so the leading zero goes: 012345 becomes 12345.
    EXPECT_CALL(*host, acceptTFAChallenge(12345));
    click(dialog(), IDS_CONTINUE);
    // Twice the time limit passes without an abort, which shows that the answer stopped the timer.
    desktop->advance(600s);

    host->tfaChallengeStartedCallback();
    EXPECT_EQ(findField(dialog())->text(), QString());
    EXPECT_CALL(*host, abortTFAChallenge());
    dialog()->performClose();
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));
}

TEST_F(AssignThisComputerTest, AnErrorCancelsTheSheetAndIsShownUnlessItIsTheSilentOne)
{
    Error error{.errorDescription = u"Refused"_s, .code = 9};
    // Captures error by reference, so the change of its code further down also changes the next
    // answer.
    EXPECT_CALL(*host, requestAssignComputer).WillRepeatedly([&](const auto& answer) { answer(error); });
    showSheet(host);
    // Code 9 ends the sheet with Cancel and no box is awaited; code 3 gives the same result but
    // also shows the description.
    click(dialog(), IDS_ASSIGN_BUTTON);

    error.code = 3;
    showSheet(host);
    NextBox box;
    click(dialog(), IDS_ASSIGN_BUTTON);
    EXPECT_EQ(box.title, u"Refused"_s);
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel, DialogResult::Cancel));
}

TEST_F(AssignThisComputerTest, OnlyTheFirstSingleSignOnCountsAndLeavingItCancels)
{
    const auto first = std::make_shared<MockSingleSignOn>();
    const auto second = std::make_shared<MockSingleSignOn>();
    showSheet(host);
    host->showSSOLoginCallback(first);
    // The second sign-on is turned away while the first is in hand: its change of state makes no
    // web page, whereas the first one's does.
    host->showSSOLoginCallback(second);
    second->loginWindowState.set(BuddyWindowState::SingleSignOn);
    EXPECT_EQ(webEngine->pagesMade, 0);
    first->loginWindowState.set(BuddyWindowState::SingleSignOn);
    settle();
    EXPECT_TRUE(StandInWebView::in(dialog()));

    EXPECT_CALL(*first, cancelSSO());
    pressKey(dialog(), Qt::Key_Escape);
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));

    showSheet(host);
    // Its state was set to SingleSignOn earlier, so no change will be announced now; the sheet has
    // to act on the state it finds.
    host->showSSOLoginCallback(second);
    settle();
    // The abort callback runs while cancelSSO is still on the stack, and the sheet must not end
    // twice for it: one result from before plus one now makes 2.
    EXPECT_CALL(*second, cancelSSO()).WillOnce([&] { second->loginAbortedCallback(); });
    click(dialog(), IDS_CANCEL);
    EXPECT_EQ(results.size(), 2U);
}

TEST_F(AssignThisComputerTest, AFailedSingleSignOnIsExplainedBeforeTheDialogEnds)
{
    const auto signOn = std::make_shared<MockSingleSignOn>();
    signOn->loginWindowState.set(BuddyWindowState::SingleSignOn);
    showSheet(host);
    host->showSSOLoginCallback(signOn);
    settle();

    EXPECT_CALL(*signOn, cancelSSO()).WillOnce([&] { signOn->loginAbortedCallback(); });
    // After 30 s without the page the sign-on is cancelled, and the mock answers with an abort at
    // once. That abort must not end the sheet yet: results stays empty until the explanation has
    // been dismissed.
    desktop->advance(30s);
    settle();
    ASSERT_THAT(results, testing::IsEmpty());
    EXPECT_EQ(shownBox().title, QString(IDS_BROWSER_TIMEOUT));

    shownBox().pressDefault();
    settle();
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));
}

TEST_F(AssignThisComputerTest, ALateFailureShowsOnlyWhileItsSheetIsThere)
{
    EXPECT_CALL(*host, requestAssignComputer).WillRepeatedly([](const auto& answer) {
        sample::respond([answer] { answer(Error{.errorDescription = u"Refused"_s}); });
    });
    expectLateError(
        LateError::ShowsOnlyWhileItsAskerIsThere,
        [&] {
            showSheet(host);
            click(dialog(), IDS_ASSIGN_BUTTON);
        },
        [&] {
            stage.closeWindows();
            stage.release();
        },
        u"Refused"_s);
}

using PartnerUtilsTest = PartnerDialogTest;

TEST_F(PartnerUtilsTest, AssigningAComputerAsksAgainAfterAWrongPassword)
{
    const sample::Entry computer = account->entryNamed(u"Backup"_s);
    utils->showAssignComputerWindowWithViewModel(sample::assignRemoteComputerDataSource(computer));
    settle();
    // Moves the focus off the field first, otherwise the check that a wrong password brings it
    // back could pass by itself.
    focus(findButton(dialog(), IDS_ASSIGN_BUTTON));
    click(dialog(), IDS_ASSIGN_BUTTON);
    EXPECT_TRUE(shows(dialog(), u"not right"_s));
    EXPECT_EQ(dialog()->focusWidget(), findField(dialog()));

    typeInto(findField(dialog()), u"long enough"_s);
    pressKey(dialog(), Qt::Key_Return);
    EXPECT_TRUE(computer->isAssignedToAccount());
    EXPECT_FALSE(dialog());
}

TEST_F(PartnerUtilsTest, AssigningACaseKeepsTheChoiceAfterAFailure)
{
    const sample::Entry serviceCase = account->entryNamed(u"Paula Reyes"_s);
    utils->showAssignServiceCaseWindowWithViewModel(sample::assignServiceCaseViewModel(account, serviceCase));
    settle();
    choose(find<QComboBox>(dialog()), u"Warehouse"_s);
    {
        NextBox error;
        click(dialog(), IDS_ASSIGN_BUTTON);
    }
    // A refused assignment leaves the dialog as it was, so the user can pick again; Servers is
    // then accepted, and the case goes to Ines Duarte.
    EXPECT_EQ(find<QComboBox>(dialog())->currentText(), u"Warehouse"_s);

    choose(find<QComboBox>(dialog()), u"Servers"_s);
    click(dialog(), IDS_ASSIGN_BUTTON);
    EXPECT_EQ(serviceCase->assignee(), u"Ines Duarte"_s);
    EXPECT_FALSE(dialog());
}

TEST_F(PartnerUtilsTest, AFailedCommitShowsAlsoAfterItsDialogHasGone)
{
    const sample::Entry serviceCase = account->entryNamed(u"Paula Reyes"_s);
    // What the host keeps of a dialog's work: its view model.
    const auto assignment = sample::assignServiceCaseViewModel(account, serviceCase);
    const auto newComputer = sample::newEntryViewModel(account, Kind::Computer);
    const std::tuple<const char*, std::function<void()>, QString, QString> cases[]{
        {"assign a service case",
         [&] {
             utils->showAssignServiceCaseWindowWithViewModel(assignment);
             settle();
             choose(find<QComboBox>(dialog()), u"Warehouse"_s);
         },
         IDS_ASSIGN_BUTTON, u"Paula Reyes could not be moved"_s},
        {"properties", [&] { utils->showPropertiesWindowWithViewModel(newComputer); }, IDS_SAVE,
         u"That is not an identifier"_s},
    };
    for (const auto& [name, open, button, title] : cases) {
        SCOPED_TRACE(name);
        const auto commit = [&] {
            // Opens a dialog only if none is up, since a failed commit leaves its own open and the
            // step can then be repeated in it.
            if (!dialog())
                open();
            settle();
            click(dialog(), button);
        };
        expectLateError(
            LateError::ShowsWhileTheApplicationRuns, commit, [&] { stage.closeWindows(); }, title);
    }
}

TEST_F(PartnerUtilsTest, TheAssignmentOfTheScenesHostShowsAFailureAndStaysOpen)
{
    // Its host keeps nothing of the partner-list utilities that open the dialog.
    const auto scenes = sample::allScenes();
    const auto scene = std::ranges::find(scenes, u"partner_list/dialogs/assign/service_case"_s, &sample::Scene::name);
    ASSERT_NE(scene, scenes.end());
    scene->open(stage);
    settle();
    choose(find<QComboBox>(dialog()), u"Warehouse"_s);
    {
        const NextBox error;
        click(dialog(), IDS_ASSIGN_BUTTON);
        EXPECT_EQ(error.title, u"Paula Reyes could not be moved"_s);
    }
    ASSERT_TRUE(dialog());
    EXPECT_EQ(find<QComboBox>(dialog())->currentText(), u"Warehouse"_s);
}

TEST_F(PartnerUtilsTest, EachAnswerToAnAssignmentIsHandledOnItsOwn)
{
    // Keeps the callbacks instead of calling them, so the test picks when each of two commits is
    // answered and with what.
    struct SlowAssignment : OLPLAssignServiceCaseViewModel {
        void commitChanges(Callback<void(const std::optional<Error>&)> callback) override
        {
            answers.push_back(std::move(callback));
        }
        std::vector<Callback<void(const std::optional<Error>&)>> answers;
    };
    const auto assignment = std::make_shared<SlowAssignment>();
    utils->showAssignServiceCaseWindowWithViewModel(assignment);
    settle();
    click(dialog(), IDS_ASSIGN_BUTTON);
    click(dialog(), IDS_ASSIGN_BUTTON);
    ASSERT_EQ(assignment->answers.size(), 2U);

    {
        NextBox box;
        // The first answer is a refusal and leaves the dialog open, although a second commit is
        // still waiting; the success that follows closes it.
        assignment->answers[0](Error{u"Refused"_s});
        EXPECT_EQ(box.title, u"Refused"_s);
    }
    EXPECT_TRUE(dialog());
    assignment->answers[1](std::nullopt);
    settle();
    EXPECT_FALSE(dialog());
}

TEST_F(PartnerUtilsTest, SendingTheTextMessageAlsoEndsTheMailInvitation)
{
    // Runs while the call at the end of the test blocks in its modal dialog, so it has to be set
    // up before that call.
    whileBlocked([] {
        EXPECT_TRUE(find<QPlainTextEdit>(dialog())->toPlainText().endsWith(u"/vantor/123-456-789"));
        click(dialog(), IDS_MAIL_INVITATION_SEND_SMS);
        EXPECT_TRUE(dialog()->isSheet());
        // The text message names the id without dashes, 123456789, while the mail keeps
        // 123-456-789.
        EXPECT_TRUE(shows(dialog(), IDS_SMS_INVITE_MESSAGE_VANTOR_P1(u"123456789"_s)));
        typeInto(findField(dialog(), IDS_SEND_SMS_PHONE_NUMBER), u"+447700900123"_s);
        click(dialog(), IDS_SEND);
        EXPECT_FALSE(dialog());
        Application::endAllModalRuns();
    });
    utils->inviteToServiceCaseWithServiceCaseId(u"123-456-789"_s, {}, OLPListServiceCaseTypes::Vantor);
}

TEST_F(PartnerUtilsTest, OffersOnlyTheInvitationsThatThereAre)
{
    // Gets an empty factory for text messages, so its mail window doesn't offer to send one.
    const auto mailOnly =
        make<OLPLUtilsImpl>(nullptr, std::make_shared<OLMessageBoxFactoryImpl>(), mediator,
                            sample::mailInvitationViewModelFactory(), OLSMSInvitationViewModelFactory());
    // Either of these would block if it opened a window.
    utils->inviteToServiceCaseWithServiceCaseId(u"1"_s, {}, OLPListServiceCaseTypes(2));
    mailOnly->inviteToServiceCaseBySMSWithServiceCaseId(u"1"_s, OLPListServiceCaseTypes::RemoteControl);

    whileBlocked([] {
        EXPECT_FALSE(shows(dialog(), IDS_MAIL_INVITATION_SEND_SMS));
        pressKey(dialog(), Qt::Key_Escape);
    });
    mailOnly->inviteToServiceCaseWithServiceCaseId(u"1"_s, {}, OLPListServiceCaseTypes::RemoteControl);
}

TEST_F(PartnerUtilsTest, OnlyTheConfirmingButtonConfirms)
{
    for (const bool confirms : {true, false}) {
        const auto answer = [confirms](const ShownBox& box) { confirms ? box.pressDefault() : box.pressEscape(); };
        NextBox deletion(answer);
        EXPECT_EQ(utils->showConfirmDeleteMessage(u"Sure?"_s, u"Erase"_s), confirms);
        EXPECT_THAT(deletion.buttons, ElementsAre(u"Erase"_s, QString(IDS_CANCEL)));

        NextBox closing(answer);
        // The name holds a place marker of QString::arg on purpose; it must come out unchanged in
        // the message and not be taken for an argument.
        EXPECT_EQ(utils->shouldCloseServiceCaseWithServiceCaseName(u"100%1"_s), confirms);
        EXPECT_TRUE(closing.message.contains(u"100%1"));
    }
}

} // namespace
} // namespace ol::test
