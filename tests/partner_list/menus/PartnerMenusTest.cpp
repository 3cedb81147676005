/*
 * Chooses entries from the context menu of the rows, the add menu and the console menu, and checks
 * what each sets off. Actions asked of the account are collected in requests through its
 * actionRequested signal; other entries show in message boxes, windows, the rows or the selection.
 * The menus are fetched anew for each choice, so they reflect the state at that moment.
 */
#include "core_ui/menus/OLMenu.h"
#include "foundation/CommonTexts.h"
#include "partner_list/menus/OLPLConsoleMenuViewController.h"
#include "partner_list/menus/OLPLTreeMenuViewController.h"
#include "partner_list/menus/PartnerMenuTexts.h"
#include "sample_host/support/Answers.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "tests/partner_list/outline/OutlineFixture.h"
#include "tests/support/MessageBoxes.h"

#include <QLineEdit>
#include <QRadioButton>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using Action = sample::SampleAccount::Action;

class PartnerMenusTest : public OutlineFixture {
protected:
    PartnerMenusTest()
    {
        show();
        // The listener is declared after requests and so is destroyed before the list that this
        // callback appends to.
        account->actionRequested.listen(&m_listener, [this](Action action, auto, auto) { requests.append(action); });
    }

    // Settles afterwards so that answers arriving on a later turn are in before the caller checks.
    void choose(const QString& row, const QString& title) const
    {
        chooseMenuItem(*menuOf(row), {title});
        settle();
    }

    QList<Action> requests;
    const std::shared_ptr<OLDiscoveryMediator> discovery = std::make_shared<OLDiscoveryMediator>();
    // Shares the mediator with the outline, which lets a new entry be selected in the list. It
    // also uses discovery, which therefore has to be declared first. The factory is a temporary;
    // only the controller is kept.
    const std::shared_ptr<OLPLTreeMenuViewController> addMenu =
        OLPLTreeMenuViewControllerFactory{sample::treeMenuViewModelFactory(account), mediator, discovery,
                                          sample::messageBoxFactory()}
            .newPLTreeMenuViewController();

private:
    QObject m_listener;
};

TEST_F(PartnerMenusTest, EachEntryAsksForItsOwnAction)
{
    // Two different entries, remote control and quick access, lead to the same action.
    const std::tuple<QString, QString, Action> cases[]{
        {u"Workstation 2"_s, IDS_PL_MENU_REMOTE_CONTROL, Action::RemoteControl},
        {u"Workstation 2"_s, IDS_PL_MENU_QUICK_ACCESS, Action::RemoteControl},
        {u"Paula Reyes"_s, IDS_PL_MENU_REMOTE_SUPPORT, Action::RemoteSupport},
        {u"Ines Duarte"_s, IDS_PL_MENU_PRESENTATION, Action::Presentation},
        {u"Ines Duarte"_s, IDS_PL_MENU_VIDEO_CALL, Action::VideoCall},
        {u"Ines Duarte"_s, IDS_PL_MENU_CHAT, Action::Chat},
        {u"Backup"_s, IDS_FTRANS, Action::FileTransfer},
    };
    for (const auto& [row, title, action] : cases) {
        choose(row, title);
        // Empties the list for the next case. Comparing the whole list also catches an action
        // requested twice.
        EXPECT_EQ(std::exchange(requests, {}), QList{action}) << qPrintable(title);
    }

    // Set up before the choice, as the box appears while choose() is still running.
    const NextBox error;
    choose(u"Mail relay"_s, IDS_PL_MENU_REMOTE_CONTROL);
    EXPECT_EQ(error.title, u"Mail relay is offline"_s);
}

/// Offers a service case that the host fails to create, some time after it was asked.
struct RefusedServiceCases : OLPLTreeMenuViewModel {
    void menuWillOpen() override {}
    void addThisComputer() override {}
    void addRemoteComputerWithSelectedItem(const Group&) override {}
    void addContactWithSelectedItem(const Group&) override {}
    void addGroup() override {}
    void createServiceCaseWithSelectedItem(const Group&, Callback<void(const OLPLItemIdentifier&)>,
                                           Callback<void(const std::optional<Error>&)> done) override
    {
        // Answers later, not during the call, so the callback is copied into the lambda: the
        // parameter is gone by then.
        sample::respond([done] { done(Error{u"No more service cases"_s}); });
    }
};

TEST_F(PartnerMenusTest, ALateErrorShowsAlsoAfterTheMenuAndItsListHaveGone)
{
    // Declared outside the loop because the add menu case refers to it and each pass puts a new
    // controller in it.
    std::shared_ptr<OLPLTreeMenuViewController> refusingAddMenu;
    const std::tuple<const char*, std::function<void()>, QString> cases[]{
        {"context menu", [&] { choose(u"Mail relay"_s, IDS_PL_MENU_REMOTE_CONTROL); }, u"Mail relay is offline"_s},
        {"add menu", [&] { chooseMenuItem(*refusingAddMenu->treeMenu(), {IDS_PL_MENU_ADD_SERVICE_CASE}); },
         u"No more service cases"_s},
    };
    for (const auto& [name, ask, title] : cases) {
        SCOPED_TRACE(name);
        // The first pass ends with the outline gone, so the second has to build it again.
        if (!outline)
            show();
        refusingAddMenu = OLPLTreeMenuViewControllerFactory{{[] { return std::make_shared<RefusedServiceCases>(); }},
                                                            mediator,
                                                            discovery,
                                                            sample::messageBoxFactory()}
                              .newPLTreeMenuViewController();
        expectLateError(
            LateError::ShowsWhileTheApplicationRuns, ask,
            [&] {
                // Takes away the windows, the outline and the menu's controller between the
                // question and its answer, so the error has to show without any of them.
                stage.closeWindows();
                stage.release();
                outline.reset();
                refusingAddMenu.reset();
            },
            title);
    }
}

TEST_F(PartnerMenusTest, LeavesOutHiddenEntriesAndTheirSeparators)
{
    // A dash stands for a separator. Hidden entries must not leave two in a row or one at either
    // end.
    EXPECT_EQ(menuTitles(*menuOf(u"Paula Reyes"_s)),
              (QStringList{IDS_PL_MENU_REMOTE_SUPPORT, u"-"_s, IDS_PL_MENU_CHAT, u"-"_s, IDS_PL_MENU_DELETE}));
    EXPECT_EQ(menuTitles(*menuOf(u"Servers"_s)), (QStringList{IDS_PL_MENU_DELETE, IDS_PL_MENU_PROPERTIES}));
}

TEST_F(PartnerMenusTest, SendsFilesOnlyOnceTheyAreChosen)
{
    // No answer is prepared for the open panel, so no files are chosen and nothing may be
    // requested.
    choose(u"Backup"_s, IDS_PL_MENU_SEND_FILES);
    EXPECT_TRUE(requests.isEmpty());

    desktop->answerOpenPanel({QUrl::fromLocalFile(u"/home/mara/plan.pdf"_s)});
    choose(u"Backup"_s, IDS_PL_MENU_SEND_FILES);
    // Exactly one request, from the second attempt alone.
    EXPECT_EQ(requests, QList{Action::SendFiles});
    EXPECT_TRUE(desktop->openPanels.last().allowsMultipleSelection);
}

TEST_F(PartnerMenusTest, DeletesOnlyAfterConfirmation)
{
    // Cancelling has to come first, since confirming removes the row that both passes need.
    for (const bool confirms : {false, true}) {
        const NextBox question(confirms ? IDS_DELETE : IDS_CANCEL);
        choose(u"Backup"_s, IDS_PL_MENU_DELETE);
        EXPECT_EQ(rows().contains(u"Backup"_s), !confirms);
    }
}

TEST_F(PartnerMenusTest, OpensTheProperties)
{
    choose(u"Backup"_s, IDS_PL_MENU_PROPERTIES);
    EXPECT_TRUE(shows(nullptr, u"Backup"_s));
}

TEST_F(PartnerMenusTest, ANewServiceCaseGoesIntoTheSelectedGroupAndIsSelected)
{
    // Pairs the selected row with the group expected to receive the case: a selected group takes
    // it itself, any other entry passes it to the group it is in.
    const std::pair<QString, QString> cases[]{{u"Backup"_s, u"Servers"_s},
                                              {u"Colleagues"_s, u"Colleagues"_s},
                                              {u"lena.fischer@example.org"_s, u"Front office"_s}};
    for (const auto& [selectedRow, group] : cases) {
        addMenu->selectedItem = item(selectedRow);
        chooseMenuItem(*addMenu->treeMenu(), {IDS_PL_MENU_ADD_SERVICE_CASE});
        // Accepts the window with the choice it opens with.
        pressKey(find<QRadioButton>(nullptr), Qt::Key_Return);
        // Stops the test if nothing is selected, because front() needs an item. Each pass adds
        // another case of the same name, so the group check below is what shows that the new one
        // was selected.
        ASSERT_EQ(selected(), QStringList{u"New service case"_s});
        EXPECT_EQ(account->entryOf(outline->selectedItems().front())->group()->name(), group);
    }
}

TEST_F(PartnerMenusTest, TheAddMenuIsBroughtUpToDateAndOpensItsWindows)
{
    struct Discovery : OLDiscoveryMediatorDelegate {
        void requestDiscoveryWindow() override { ++requests; }
        // The receiver's own counter, which hides the fixture's list of the same name inside this
        // struct.
        int requests = 0;
    };
    const auto receiver = std::make_shared<Discovery>();
    discovery->delegate = receiver;
    chooseMenuItem(*addMenu->treeMenu(), {IDS_PL_MENU_FIND_NEARBY});
    EXPECT_EQ(receiver->requests, 1);

    chooseMenuItem(*addMenu->treeMenu(), {IDS_PL_MENU_ADD_THIS_COMPUTER});
    // Accepts the name that the field already holds.
    pressKey(findField(nullptr), Qt::Key_Return);
    EXPECT_EQ(selected(), QStringList{u"Mara's laptop"_s});
    // The computer is in the list now, so the menu no longer offers to add it.
    EXPECT_FALSE(findMenuItem(*addMenu->treeMenu(), {IDS_PL_MENU_ADD_THIS_COMPUTER}));
}

TEST_F(PartnerMenusTest, TheConsoleMenuOpensItsPages)
{
    // Records page numbers in place of opening the console.
    struct Launcher : sample::SampleConsoleLauncherViewModel {
        void openConsolePage(OLConsolePage page, OLConsoleOrigin) override { pages.append(int(page)); }
        QList<int> pages;
    };
    const auto launcher = std::make_shared<Launcher>();
    const auto controller = make<OLPLConsoleMenuViewController>(launcher);
    for (const QString& title : menuTitles(*controller->consoleMenu()))
        chooseMenuItem(*controller->consoleMenu(), {title});
    // The pages come in the order of the entries, so a moved, added or missing entry fails here,
    // and so does a changed page number.
    EXPECT_EQ(launcher->pages, (QList{1, 6, 3}));
}

} // namespace
} // namespace ol::test
