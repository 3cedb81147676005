/*
 * Checks when the popover for a list item opens, what closes it and what still happens after it
 * has closed. Each test asks the manager to show a popover over a small outline and then acts on
 * the window of presentingPopover(), which is null once nothing is open. Closing can come from a
 * button, a table row, Escape or the manager, and unsaved text has to reach the entry when the
 * manager closes it. Errors that arrive later must be shown even if the popover, and the window it
 * pointed at, are gone.
 */
#include "foundation/CommonTexts.h"
#include "partner_list/detail/OLPartnerListPopoverManager.h"
#include "sample_host/support/Answers.h"
#include "tests/partner_list/detail/DetailTest.h"
#include "tests/support/MessageBoxes.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

namespace ol::test {

namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;

class ItemPopover : public DetailTest {
protected:
    // Expanded, the outline has exactly two rows, Group at 0 and Member at 1, and the row numbers
    // in the tests count on that.
    ItemPopover()
    {
        auto* group = new QTreeWidgetItem(outline, {u"Group"_s});
        new QTreeWidgetItem(group, {u"Member"_s});
        outline->expandAll();
        stage.show(outline, {500, 200});
        settle();
    }

    std::shared_ptr<OLPartnerListPopoverManagerImpl> newManager(bool allowsMultipleSelection) const
    {
        return make<OLPartnerListPopoverManagerImpl>(allowsMultipleSelection, sample::popoverViewModelFactory(account),
                                                     OLPLPopoverMenuViewModelFactory(), pictures, utils);
    }

    std::shared_ptr<OLPLItemViewModel> item(int type = 0) const
    {
        auto viewModel = std::make_shared<OLPLItemViewModel>();
        viewModel->selectionIdentifer = entry(u"Backup"_s)->identifier;
        viewModel->itemType.set(OLPLItemType(type));
        return viewModel;
    }

    QWidget* showPopover(const DataSource& dataSource)
    {
        manager->showPopoverWithDataSource(dataSource, {}, outline, Qt::BottomEdge);
        settle();
        return manager->presentingPopover()->window();
    }

    bool isOpen() const { return manager->presentingPopover() != nullptr; }

    QTreeWidget* const outline = new QTreeWidget;
    const std::shared_ptr<OLPartnerListPopoverManagerImpl> manager = newManager(true);
};

TEST_F(ItemPopover, ShowsOnlyEligibleItemsAtRowsThatExist)
{
    // Types decide at valid rows: 7 is refused at row 1, where 0, 8 and 4 open. Type 0 itself is
    // refused at -1 and 2, as the outline has only rows 0 and 1. Several refusals come right after
    // a case that opens, so a refused request must also close what was open.
    const struct {
        int type;
        int row;
        bool opens;
    } cases[] = {{0, 1, true},   {7, 1, false}, {19, 0, true},  {16, 0, false}, {8, 1, true},
                 {20, 1, false}, {4, 1, true},  {0, -1, false}, {0, 2, false}};
    for (const auto& [type, row, opens] : cases) {
        manager->showPopoverForItems({item(type)}, outline, 0, row);
        EXPECT_EQ(isOpen(), opens) << "type " << type << ", row " << row;
    }

    const auto single = newManager(false);
    single->showPopoverForItems({item(), item()}, outline, 0, 1);
    EXPECT_FALSE(single->presentingPopover());
    manager->showPopoverForItems({item(), item()}, outline, 0, 1);
    EXPECT_TRUE(isOpen());
    // A list with a null item leaves the open popover alone, unlike an item of a refused type,
    // which closes it.
    manager->showPopoverForItems({nullptr}, outline, 0, 1);
    EXPECT_TRUE(isOpen());
}

TEST_F(ItemPopover, LateCloseOfAnOldPopoverDoesNotForgetTheNewOne)
{
    showPopover(dataSourceFor(u"Backup"_s));
    const auto old = manager->presentingPopover();
    QWidget* current = showPopover(dataSourceFor(u"Wen Zhao"_s));
    // The first popover, held in old, reports its closing when the second is already up; the
    // manager must not clear its record of the second.
    manager->popoverDidClose(*old);
    ASSERT_TRUE(isOpen());
    pressKey(current, Qt::Key_Escape);
    EXPECT_FALSE(isOpen());
    old->close();
}

TEST_F(ItemPopover, ClosesBeforeARowRunsAndStillOffersTheContactsComputers)
{
    EXPECT_CALL(*utils, showSelectMachineDialogWithSelectViewModel(testing::NotNull(), u"Ines Duarte"_s)).WillOnce([&] {
        // The popover has to be gone by the time the dialog is asked for, yet what the dialog
        // needs must outlive it.
        EXPECT_FALSE(isOpen());
    });
    clickRow(showPopover(dataSourceFor(u"Ines Duarte"_s)), 0);
}

TEST_F(ItemPopover, ButtonsCloseItAlsoWhenTheFilePanelIsCancelled)
{
    const auto press = [&](const QString& name, const QString& title) {
        click(showPopover(dataSourceFor(name)), title);
        EXPECT_FALSE(isOpen()) << qPrintable(title);
    };
    press(u"Backup"_s, IDS_PL_DETAIL_SEND_FILE);
    desktop->answerOpenPanel({QUrl::fromLocalFile(u"/notes.txt"_s)});
    // No answer is prepared for this second panel, so it counts as cancelled: the popover closes
    // all the same, and actions holds one SendFiles, not two.
    press(u"Backup"_s, IDS_PL_DETAIL_SEND_FILE);
    press(u"Backup"_s, IDS_FTRANS);
    press(u"Mail relay"_s, IDS_PL_DETAIL_WAKE);

    EXPECT_EQ(actions, (QList{Action::SendFiles, Action::FileTransfer}));
    EXPECT_EQ(sentPaths, QStringList{u"/notes.txt"_s});
    EXPECT_TRUE(desktop->openPanels.first().allowsMultipleSelection);
    EXPECT_TRUE(entry(u"Mail relay"_s)->isOnline());
}

TEST_F(ItemPopover, ALateErrorShowsAlsoAfterThePopoverAndItsWindowHaveGone)
{
    // Closing the windows clears this pointer, and the next round then builds its own outline. The
    // helper below captures the variable by reference, so it uses the outline of the present round
    // and not a deleted one.
    QTreeWidget* anchor = outline;
    const auto popoverFor = [&](const DataSource& dataSource) {
        manager->showPopoverWithDataSource(dataSource, {}, anchor, Qt::BottomEdge);
        settle();
        return manager->presentingPopover()->window();
    };
    const sample::Entry backup = entry(u"Backup"_s);
    const std::tuple<const char*, std::function<void()>, QString> cases[]{
        {"action button",
         [&] {
             const auto dataSource = dataSourceFor(u"Mail relay"_s);
             dataSource->connectionDataSource->filetransferButton.set(OLPartnerListPopoverButtonState::Enabled);
             click(popoverFor(dataSource), IDS_FTRANS);
         },
         u"Mail relay is offline"_s},
        {"connection table",
         [&] {
             // Online first, so that the table offers a row to click, then offline before the
             // connection starts, so that the request is accepted and fails afterwards.
             backup->presence.set(OLPLItemIndicatorType::Online);
             clickRow(popoverFor(dataSourceFor(u"Backup"_s)), 0);
             // Before the host has begun to connect.
             backup->presence.set(OLPLItemIndicatorType::Offline);
         },
         u"Backup is offline"_s},
    };
    for (const auto& [name, ask, title] : cases) {
        SCOPED_TRACE(name);
        if (!anchor) {
            anchor = new QTreeWidget;
            stage.show(anchor, {500, 200});
        }
        const auto askAndClose = [&] {
            ask();
            EXPECT_FALSE(isOpen());
        };
        expectLateError(
            LateError::ShowsWhileTheApplicationRuns, askAndClose,
            [&] {
                stage.closeWindows();
                stage.release();
                anchor = nullptr;
            },
            title);
    }
}

TEST_F(ItemPopover, ServiceCaseHasNoTicketsAndStaysOpenWhenAssignedToMe)
{
    const auto dataSource = dataSourceFor(u"Harbour Bakery"_s);
    // A ticket model is lent from a computer, so the absent ticket section is due to the service
    // case and not to a lack of data.
    dataSource->tickoraViewModel = dataSourceFor(u"Backup"_s)->tickoraViewModel;
    QWidget* popover = showPopover(dataSource);
    EXPECT_FALSE(shows(popover, IDS_TICKORA_PANE_TITLE));

    click(popover, IDS_PL_DETAIL_ASSIGN_TO_ME);
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(shows(popover, sample::SampleAccount::userName));
}

TEST_F(ItemPopover, ClosingSavesWhatWasTypedButEscapeOnlyEndsTheRenaming)
{
    const sample::Entry serviceCase = entry(u"Paula Reyes"_s);
    typeInto(find<QPlainTextEdit>(showPopover(dataSourceFor(u"Paula Reyes"_s))), u"Paper jam"_s);
    manager->closeCurrentPopover();
    EXPECT_EQ(serviceCase->description(), u"Paper jam"_s);

    QWidget* popover = showPopover(dataSourceFor(u"Paula Reyes"_s));
    click(popover, IDS_PL_DETAIL_EDIT_NAME);
    // Escape is used up by the name editor, so the popover stays open for the second rename.
    pressKey(findField(popover, IDS_NAME), Qt::Key_Escape);
    ASSERT_TRUE(isOpen());
    click(popover, IDS_PL_DETAIL_EDIT_NAME);
    typeInto(findField(popover, IDS_NAME), u"Paula"_s);
    manager->closeCurrentPopover();
    EXPECT_EQ(serviceCase->name(), u"Paula"_s);
}

} // namespace

} // namespace ol::test
