#include "core_ui/menus/MainMenu.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "foundation/NotificationCenter.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"
#include "shell/setup_assistant/SetupAssistantTexts.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol::test {
namespace {

using namespace L10nGlobal;
using Results = std::vector<std::optional<QString>>;

class SetupAssistantTest : public UiTest {
protected:
    void start(sample::Edition edition = sample::Edition::Prime)
    {
        sample::showSetupAssistant(stage, edition, [this](const auto& password) { results.push_back(password); });
        window = Application::windows().last();
        settle();
    }

    void submit(const QString& password, const QString& confirmation)
    {
        typeInto(findField(window, IDS_PASSWORD), password);
        typeInto(findField(window, IDS_SETUPASSISTANT_CONFIRM_PASSWORD), confirmation);
        click(window, IDS_CONTINUE);
    }

    OLWindow* window = nullptr;
    Results results;
};

TEST_F(SetupAssistantTest, RefusesBadPasswordsAndHandsOverAGoodOne)
{
    start();
    EXPECT_FALSE(tryFind<QAbstractButton>(window, IDS_BACK));
    click(window, IDS_CONTINUE);
    QLineEdit* field = findField(window, IDS_PASSWORD);
    EXPECT_EQ(window->focusWidget(), field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(findField(window, IDS_SETUPASSISTANT_CONFIRM_PASSWORD)->echoMode(), QLineEdit::Password);

    const QString fiveWithAccent = u"abcde\u0301"_s;
    const std::tuple<QString, QString, QString> refused[]{
        {u"abcde"_s, u"abcde"_s, IDS_SETUPASSISTANT_PASSWORD_TOO_SHORT},
        {u"abcdef"_s, u"abcdeF"_s, IDS_SETUPASSISTANT_NO_IDENTICAL_PASSWORD},
        {fiveWithAccent, fiveWithAccent, IDS_SETUPASSISTANT_PASSWORD_TOO_SHORT},
    };
    for (const auto& [password, confirmation, complaint] : refused) {
        submit(password, confirmation);
        EXPECT_TRUE(shows(window, complaint));
        EXPECT_EQ(field->selectedText(), password);
    }

    submit(u"abcdef"_s, u"abcdef"_s);
    EXPECT_TRUE(results.empty());
    click(window, IDS_FINISH);
    EXPECT_EQ(results, Results{u"abcdef"_s});
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(MainMenu::current());
}

TEST_F(SetupAssistantTest, SkippingWithdrawsAPasswordThatWasEnteredBefore)
{
    start();
    click(window, IDS_CONTINUE);
    submit(u"abcdef"_s, u"abcdef"_s);
    click(window, IDS_BACK);
    click(window, IDS_SKIP);
    click(window, IDS_FINISH);
    EXPECT_EQ(results, Results{std::nullopt});
}

TEST_F(SetupAssistantTest, OnlyTheUsersCloseEndsItAndOverARefusedPasswordThatQuits)
{
    start();
    click(window, IDS_CONTINUE);
    submit(u"abc"_s, u"abc"_s);
    NotificationCenter::post(OLPaneContainerFinishedNotification, window);
    window->close();
    EXPECT_EQ(terminations, 0);

    for (int attempt = 0; attempt < 2; ++attempt) {
        window->makeKeyAndOrderFront();
        window->performClose();
    }
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(results.empty());
}

TEST_F(SetupAssistantTest, ShowsOnlyThePanesThatWereAskedFor)
{
    const auto controller = make<OLSetupAssistantWindowController>();
    controller->paneTypes = {OLSetupAssistantPaneType::Finish, OLSetupAssistantPaneType::Welcome};
    stage.show(controller);
    EXPECT_TRUE(shows(controller->window(), IDS_WELCOME));
    click(controller->window(), IDS_CONTINUE);
    EXPECT_TRUE(shows(controller->window(), IDS_SETUPASSISTANT_FINISHHEADER));
    EXPECT_TRUE(controller->isValid());
}

TEST_F(SetupAssistantTest, APaneThatIsPassedAtOnceLeavesNoWindowBehind)
{
    start();
    const auto controller = std::static_pointer_cast<OLSetupAssistantWindowController>(window->windowController());
    controller->moveToNextPane();
    controller->moveToNextPane();
    settle();
    EXPECT_FALSE(tryFind<QLineEdit>(nullptr));
}

TEST_F(SetupAssistantTest, AReleaseWithoutTeardownCountsAsOneBeforeItsWindowCloses)
{
    struct ViewModel final : OLUISetupAssistantViewModel {
        void terminateApp() override {}
    };
    auto assistant = OLUISetupAssistantFactoryPrime{{[] { return make<ViewModel>(); }}}.createSetupAssistantUI();
    assistant->activate({});
    std::optional<bool> endedWhileUp;
    OLAlert{.messageText = u"Pending"_s}.beginSheet(
        Application::windows().last(), [&](AlertResult) { endedWhileUp = Application::runsUserInterface(); });

    assistant.reset();
    EXPECT_EQ(endedWhileUp, false);
    EXPECT_FALSE(MainMenu::current());
}

TEST_F(SetupAssistantTest, PrimesMenuOffersHelpAndKeepersAStatusItem)
{
    start();
    EXPECT_FALSE(desktop->statusItem());
    chooseMainMenuItem({IDS_MAIN_MENU_HELP, IDS_MAIN_MENU_WEBSITE});
    EXPECT_EQ(desktop->openedURLs, QList{QUrl(u"https://www.example.com/help/"_s)});

    start(sample::Edition::Keeper);
    EXPECT_FALSE(MainMenu::helpMenu());
    ASSERT_TRUE(desktop->statusItem());
    chooseMenuItem(*qobject_cast<OLMenu*>(desktop->statusItem()->menu), {IDS_EXIT});
    EXPECT_EQ(terminations, 1);
}

} // namespace
} // namespace ol::test
