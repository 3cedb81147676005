#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"
#include "main_window_pages/chat/ChatPageTexts.h"
#include "main_window_pages/chat/OLMainWindowChatViewControllerFactory.h"
#include "tests/main_window_pages/SinglePageTest.h"

namespace ol::test {
namespace {

using namespace L10nGlobal;

class RecordingChat : public sample::SampleWebChat {
public:
    void windowDidChangeEffectiveAppearance(bool isDark) override { appearances.append(isDark); }

    QList<bool> appearances;
};

class ChatPageTest : public SinglePageTest {
protected:
    ChatPageTest()
    {
        add(OLMainWindowChatViewControllerFactory({.viewModel = sample::chatViewModelComposition(chat, true),
                                                   .sidebarSelectionMediator = services.sidebarSelectionMediator}));
    }

    const std::shared_ptr<RecordingChat> chat = make<RecordingChat>();
};

TEST_F(ChatPageTest, StartsTheChatButNotTheEngineUntilItIsShown)
{
    EXPECT_TRUE(entry().canShowView());
    EXPECT_EQ(webEngine->pagesMade, 0);

    chat->delegate.lock()->navigateToChat();
    settle();
    EXPECT_EQ(sidebar->selectedIdentifier(), OLMainWindowTabIdentifierChat);
    ASSERT_EQ(webEngine->pagesMade, 1);

    StandInWebView::in(window)->callHost(u"sendFiles"_s);
    EXPECT_EQ(desktop->lastPanelParent, window);

    chat->canChat.set(false);
    settle();
    EXPECT_FALSE(entry().canShowView());
    EXPECT_FALSE(page.lock()->isViewOnDisplay());
}

TEST_F(ChatPageTest, MessagesAreUnreadUnlessThePageIsShownInTheKeyWindow)
{
    const auto badgeAfterMessage = [this] {
        chat->receive(u"Hello"_s);
        return entry().badgeText();
    };
    focus(window);
    EXPECT_EQ(badgeAfterMessage(), u"1"_s);

    select();
    EXPECT_EQ(badgeAfterMessage(), QString());

    focus(stage.show(new QWidget, {200, 100})->window());
    EXPECT_EQ(badgeAfterMessage(), u"1"_s);

    focus(window);
    EXPECT_EQ(badgeAfterMessage(), QString());

    removePage();
    chat->receive(u"Hello?"_s);
    EXPECT_EQ(chat->unreadCount(), 1);
}

TEST_F(ChatPageTest, TellsTheChatItsAppearanceAtTheStartAndOnEachChange)
{
    desktop->appearance.set(Appearance::Dark);
    settle();
    select();
    Theme::setAppearance(window, Appearance::Light);
    settle();
    EXPECT_THAT(chat->appearances, testing::ElementsAre(false, true, false));
}

} // namespace
} // namespace ol::test
