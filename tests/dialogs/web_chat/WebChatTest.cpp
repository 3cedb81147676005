/*
 * Runs the web chat window controller between a sample chat, a sample of the screen grabbing and a
 * mocked invitation factory. The fixture builds the controller once per test and then speaks to it
 * through the chat's delegate, as the chat itself would. What comes back is read from the samples,
 * the fake desktop and the callbacks that the tests pass in. Much of it happens later, so a test
 * settles or waits before it looks.
 */
#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/web_chat/OLWebChatWindowController.h"
#include "dialogs/web_chat/WebChatTexts.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"
#include "sample_host/ui_base/SampleWindowProtection.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"

#include <QTemporaryDir>

namespace ol::test {

namespace {

using namespace testing;

struct MockInvitationFactory : OLInvitationSelectViewControllerFactory {
    using Picker = std::shared_ptr<OLViewController>;
    MOCK_METHOD(Picker, viewControllerForCallInvitation, (IdsCallback, Callback<void()>, OLPopover*), (override));
    MOCK_METHOD(Picker, viewControllerForChatInvitation, (IdsCallback, const Ids&), (override));
    MOCK_METHOD(Picker, viewControllerForMeetingInvitation, (IdsCallback, Callback<void()>, OLPopover*), (override));
    MOCK_METHOD(Picker, viewControllerForRemoteControlInvitation, (ItemsCallback, const Ids&), (override));
    MOCK_METHOD(Picker, viewControllerForSendFile, (ItemsCallback, int), (override));
};

class WebChatTest : public UiTest {
protected:
    WebChatTest()
    {
        const auto controller = make<OLWebChatWindowController>(chat, chat->informUserViewModel, grabbing, invitations);
        // The local pointer ends with this constructor. The controller is handed a reference to
        // itself, which keeps it alive until its window closes.
        controller->setInstance(controller);
        window = controller->window();
        window->orderBack();
        settle();
    }

    // Null once the controller has gone, because the chat holds its delegate weakly. The close
    // test relies on this to see the controller's end.
    std::shared_ptr<OLWebChatDelegate> host() const { return chat->delegate.lock(); }

    const std::shared_ptr<sample::SampleWebChat> chat = make<sample::SampleWebChat>();
    const std::shared_ptr<sample::SampleGrabbing> grabbing = make<sample::SampleGrabbing>();
    const std::shared_ptr<MockInvitationFactory> invitations = make<MockInvitationFactory>();
    OLWindow* window = nullptr;
};

TEST_F(WebChatTest, IsHiddenFromGrabbingEvenAtTheBackAndOutlivesItsClose)
{
    // The fixture only ordered the window to the back, so the exclusion can't depend on the window
    // being in front.
    EXPECT_THAT(grabbing->excludedWindowNumbers, ElementsAre(window->windowNumber()));

    host()->closeChat();
    EXPECT_THAT(grabbing->excludedWindowNumbers, IsEmpty());
    // The exclusion ends at once but the controller stays until the events have run, so closeChat,
    // which is called on the controller, returns into a live object.
    EXPECT_NE(host(), nullptr);
    settle();
    EXPECT_EQ(host(), nullptr);
}

TEST_F(WebChatTest, TellsTheChatWhetherTheUserIsLooking)
{
    // Another window takes the focus first; with the chat in focus, the message would be no reason
    // to ask for attention.
    focus(stage.show(new QLineEdit)->window());
    chat->receive(u"Hello?"_s);
    EXPECT_EQ(desktop->attentionRequests, 1);

    // Going to the chat counts as reading it, which clears the first message. The later count of 1
    // is therefore the second message alone.
    host()->navigateToChat();
    settle();
    EXPECT_EQ(chat->unreadCount.get(), 0);

    focus(stage.show(new QLineEdit)->window());
    chat->receive(u"Still there?"_s);
    EXPECT_EQ(chat->unreadCount.get(), 1);
}

TEST_F(WebChatTest, ChoosesFilesToSendInASheetAndIsSilentOnCancel)
{
    QList<QList<QUrl>> answers;
    const QList<QUrl> files{QUrl::fromLocalFile(u"/a.txt"_s), QUrl::fromLocalFile(u"/b.txt"_s)};
    // The empty choice stands for a cancelled panel. It must not call back at all: an answer with
    // an empty list would leave two entries in answers instead of one.
    for (const QList<QUrl>& choice : {QList<QUrl>(), files}) {
        host()->selectFilesToSendWithResponseCallback([&](const QList<QUrl>& urls) { answers.append(urls); });
        desktop->answerOpenPanel(choice);
        settle();
    }
    EXPECT_EQ(desktop->lastPanelParent, window);
    EXPECT_THAT(answers, ElementsAre(files));
}

TEST_F(WebChatTest, AnswersOnceForEachAttachment)
{
    const QTemporaryDir folder;
    QImage photo(1024, 512, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(folder.filePath(u"photo.png"_s)));

    QList<QSize> thumbnails;
    host()->selectFilesToAttachWithResponseCallback([&](const QUrl&, const std::optional<QByteArray>& png) {
        // A file without a thumbnail is noted as an invalid size, so it still takes its place in
        // the list.
        thumbnails.append(png ? QImage::fromData(*png, "PNG").size() : QSize());
    });
    desktop->answerOpenPanel(
        {QUrl::fromLocalFile(folder.filePath(u"photo.png"_s)), QUrl::fromLocalFile(folder.filePath(u"gone.txt"_s))});
    ASSERT_TRUE(waitUntil([&] { return thumbnails.size() == 2; }));
    // The photo shrinks by four on both sides, 1024 x 512 to 256 x 128, and keeps its shape. The
    // second file was never written, yet it is answered too, and in the order of choosing.
    EXPECT_THAT(thumbnails, ElementsAre(QSize(256, 128), QSize()));
}

TEST_F(WebChatTest, InvitesTheChosenAccountsAndShowsTheChatsObjection)
{
    const auto picker = make<OLViewController>();
    OLInvitationSelectViewControllerFactory::IdsCallback choose;
    EXPECT_CALL(*invitations, viewControllerForChatInvitation).WillOnce([&](const auto& callback, const auto&) {
        // Keeps the callback, so that the test can make the choice itself once the picker is on
        // display.
        choose = callback;
        return picker;
    });
    StandInWebView::in(window)->callHost(u"invite"_s);
    EXPECT_TRUE(picker->isViewOnDisplay());

    NextBox alert;
    // Four ids and one more make five, above the three places that the expected message names.
    choose({1, 2, 3, 4}, {5}, {});
    EXPECT_EQ(alert.message, L10nGlobal::IDS_CHAT_MEMBER_REMAINING_TILL_LIMIT(3));
}

} // namespace

} // namespace ol::test
