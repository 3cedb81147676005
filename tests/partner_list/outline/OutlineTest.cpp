/*
 * Checks the partner outline from the outside: which rows it shows and in what order, and how
 * selection, editing, menus, colours and pictures follow when the data beneath it changes. Tests
 * start from the fixture's sample account, or put hand-made items into its tree where they need
 * particular types or nesting. They act as the user, the account or the mediator would, then read
 * rows(), selected() or the delegate's record. Delays run on the desktop's clock, which tests
 * advance by hand.
 */
#include "core_ui/menus/OLMenu.h"
#include "partner_list/outline/ItemIcons.h"
#include "partner_list/outline/OLPLTableCellViews.h"
#include "tests/partner_list/outline/OutlineFixture.h"
#include "tests/support/HeldPictures.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using Kind = sample::AccountEntry::Kind;
using OutlineTest = OutlineFixture;

const QString Office = u"Front office"_s;
const QString Reception = u"Reception PC"_s;
const QString Backup = u"Backup"_s;
const QString Servers = u"Servers"_s;

// The name doubles as the selection identifier, so names must be unique within a tree. An item
// without children counts as a leaf, even if its type is a group.
std::shared_ptr<OLPLItemViewModel> newItem(OLPLItemType type, const QString& name,
                                           const QList<std::shared_ptr<OLPLItemViewModel>>& children = {})
{
    auto item = std::make_shared<OLPLItemViewModel>();
    item->selectionIdentifer = name;
    item->itemIsLeaf = children.isEmpty();
    item->itemType.set(type);
    item->displayName.set(name);
    item->outlineValue.set({.displayString = name});
    item->visibleChildren.set(children);
    return item;
}

TEST_F(OutlineTest, SortsByWeightAndThenAsPeopleCount)
{
    using enum OLPLItemType;
    show();
    const auto renamed = newItem(Computer, u"Server 10"_s);
    tree->treeRoot.set(newItem(Group, {},
                               {newItem(OfflineGroup, u"Away"_s), renamed, newItem(InvitationGroup, u"Waiting"_s),
                                newItem(Contact, u"server 9"_s), newItem(RecentGroup, u"Yesterday"_s)}));
    // The type comes first, with contacts and computers on a par. Within them digits count as
    // numbers and case is ignored, so server 9 precedes Server 10, although a comparison by
    // character would put 10 first.
    EXPECT_EQ(rows().join(u','), u"Yesterday,Waiting,server 9,Server 10,Away"_s);

    // The place depends on displayName and the text on outlineValue. Only the former changes, so
    // the row still reads Server 10 but sorts as Server 1, ahead of server 9.
    renamed->displayName.set(u"Server 1"_s);
    EXPECT_EQ(rows().join(u','), u"Yesterday,Waiting,Server 10,server 9,Away"_s);
}

TEST_F(OutlineTest, KeepsTheModelSoundThroughChanges)
{
    show();
    // Reports a breach of Qt's model contract as a warning. It needs the model that show() has set
    // up, and must exist before the changes it is to watch.
    const QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    account->add(Kind::Computer, u"Archive"_s, account->entryNamed(Servers));
    account->remove(account->entryNamed(Office));
    // Archive sorts ahead of Backup, so it is the first row under its group. Reception PC has gone
    // along with Front office.
    EXPECT_EQ(rows().indexOf(u"Archive"_s), rows().indexOf(Servers) + 1);
    EXPECT_FALSE(rows().contains(Reception));
}

TEST_F(OutlineTest, ReportsTheSelectionInRowOrder)
{
    show();
    clickRow(Backup);
    clickRow(Reception, Qt::ControlModifier);
    // Backup was clicked first but lies lower, so the second report names it last. Two clicks make
    // exactly two reports.
    EXPECT_EQ(delegate->selections, (QList<QStringList>{{Backup}, {Reception, Backup}}));

    doubleClickAt(view->viewport(), placeOf(u"Wen Zhao"_s));
    // Return counts as a double action just as the double click does, one each.
    pressKey(view, Qt::Key_Return);
    EXPECT_EQ(delegate->doubleActions, 2);
}

TEST_F(OutlineTest, SelectionFollowsAMoveAndEndsWithItsRow)
{
    show();
    clickRow(Reception);
    clickRow(Backup, Qt::ControlModifier);
    ASSERT_TRUE(account->move(account->entryNamed(Reception), account->entryNamed(Servers)));
    // Reception PC now lies in Servers below Backup, which turns the order round while both stay
    // selected.
    EXPECT_EQ(selected(), (QStringList{Backup, Reception}));

    account->remove(account->entryNamed(Backup));
    EXPECT_EQ(selected(), QStringList{Reception});

    // Closing the group hides the last selected row. That ends the selection for good, so no
    // identifier is kept for later.
    clickArrow(Servers);
    EXPECT_FALSE(item(Servers)->isExpanded());
    EXPECT_EQ(delegate->selections.last(), QStringList());
    EXPECT_TRUE(outline->selectionIds().isEmpty());
}

TEST_F(OutlineTest, SelectionOutlastsASearch)
{
    show();
    clickRow(Reception);
    clickRow(Backup, Qt::ControlModifier);

    outline->searchText.set(u"back"_s);
    EXPECT_EQ(rows(), (QStringList{Servers, Backup}));
    // Reception PC is hidden by the search and drops out of the report, but it is remembered.
    EXPECT_EQ(delegate->selections.last(), QStringList{Backup});

    outline->searchText.set(u"backwards"_s);
    EXPECT_TRUE(shows(outline->view(), u"No matches"_s));
    EXPECT_EQ(view->contentHeight(), 0);
    EXPECT_EQ(delegate->selections.last(), QStringList());

    outline->searchText.set({});
    // Both rows come back, even after a search that matched nothing. The identifiers held over for
    // them are then used up.
    EXPECT_EQ(delegate->selections.last(), (QStringList{Reception, Backup}));
    EXPECT_TRUE(outline->selectionIds().isEmpty());
    EXPECT_FALSE(shows(outline->view(), u"No matches"_s));
}

TEST_F(OutlineTest, SelectionOutlastsASwapOfTheDataSource)
{
    show();
    clickRow(Backup);
    // Must come before the data source goes, as the selected rows vanish with it.
    outline->preserveSelection();
    outline->dataSource.set(nullptr);
    EXPECT_EQ(rows(), QStringList());
    // The outline has to let go of the old tree completely: with the weak delegate expired and the
    // callback unset, that tree can no longer call into it.
    EXPECT_TRUE(tree->delegate.expired());
    EXPECT_FALSE(tree->didFilterCallback);

    // Another tree object over the same account, so the remembered selection must fit a tree it
    // was not taken from.
    outline->dataSource.set(std::make_shared<sample::SampleTreeViewModel<>>(account));
    outline->restoreSelection(true);
    EXPECT_EQ(outline->selectedItems(), OLPLItems{item(Backup)});
}

TEST_F(OutlineTest, AFlatTreeTakesIndentationAndArrowsAwayForGood)
{
    show();
    outline->dataSource.set(std::make_shared<sample::SampleTreeViewModel<>>(
        account, sample::TreeOptions{.showsGroups = false, .allowsMultipleSelection = false}));
    clickRow(Backup);
    // This tree allows one selected row, so the Control click replaces Backup instead of adding to
    // it.
    clickRow(Reception, Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList{Reception});

    // The first tree has groups again, yet the indentation stays at 0: an outline that has once
    // held a flat tree remains flat.
    outline->dataSource.set(tree);
    EXPECT_EQ(view->indentationPerLevel(), 0);
    EXPECT_FALSE(outline->shouldShowOutlineCellForItems());
}

TEST_F(OutlineTest, SelectingOpensEveryClosedAncestor)
{
    show();
    const auto leaf = newItem(OLPLItemType::Computer, u"Leaf"_s);
    const auto inner = newItem(OLPLItemType::Group, u"Inner"_s, {leaf});
    // Only the top level is restored, so the view shows this one closed all the same.
    inner->isExpanded.set(true);
    const auto outer = newItem(OLPLItemType::Group, u"Outer"_s, {inner});
    tree->treeRoot.set(newItem(OLPLItemType::Group, {}, {outer}));
    ASSERT_EQ(rows(), QStringList{u"Outer"_s});

    // Leaf lies two levels down, so both Outer and Inner have to open before its row exists.
    EXPECT_TRUE(outline->selectItem(leaf));
    EXPECT_EQ(selected(), QStringList{u"Leaf"_s});
    EXPECT_FALSE(outline->selectItem(newItem(OLPLItemType::Computer, u"Stranger"_s)));

    outline->collapseItem(outer, false);
    EXPECT_EQ(view->numberOfRows(), 3) << "The item still says that it is open";
    // Null stands for the whole tree here, which leaves Outer as the only row.
    outline->collapseItem(nullptr, true);
    EXPECT_EQ(view->numberOfRows(), 1);
    outline->expandAllItems();
    // Outer, Inner and Leaf make three rows, so this height shows that the inner level has opened
    // too.
    EXPECT_EQ(view->contentHeight(), 3 * view->rowHeight);
}

TEST_F(OutlineTest, TheMediatorSelectsAnItemThatHasJustBeenAdded)
{
    show();
    // Fifty more rows do not fit into a window 640 pixels high, so the last can be in view only if
    // the outline has scrolled to it.
    for (int i = 0; i < 50; ++i)
        account->add(Kind::Computer, u"Till %1"_s.arg(i), account->entryNamed(Servers));
    // Follows the additions without settle(), so the outline must cope with a request for a row it
    // may not have laid out yet. The unknown and the missing identifier after it must leave the
    // selection alone.
    mediator->selectPLItemWithIdentifier(account->entryNamed(u"Till 49"_s)->identifier);
    mediator->selectPLItemWithIdentifier(u"unknown"_s);
    mediator->selectPLItemWithIdentifier(std::nullopt);

    EXPECT_EQ(selected(), QStringList{u"Till 49"_s});
    EXPECT_TRUE(view->viewport()->rect().contains(placeOf(u"Till 49"_s)));
}

TEST_F(OutlineTest, RenamesInPlace)
{
    show();
    QList<OLPLOutlineValue> written;
    const auto reception = item(Reception);
    clickRow(Reception);
    focus(view);

    pressKey(view, Qt::Key_F2);
    EXPECT_EQ(findField(view)->selectedText(), Reception);
    typeInto(findField(view), u"Zebra"_s);
    pressKey(findField(view), Qt::Key_Return);
    // The new name is sorted in at once: Zebra comes right after Workstation 10.
    EXPECT_EQ(rows().indexOf(u"Zebra"_s), rows().indexOf(u"Workstation 10"_s) + 1);
    EXPECT_EQ(selected(), QStringList{u"Zebra"_s});
    // Return has closed the editor and must not also count as a double action, which it does when
    // no editor is open.
    EXPECT_EQ(delegate->doubleActions, 0);

    reception->outlineValue.setWriteHandler([&](const OLPLOutlineValue& value) { written.append(value); });
    for (const auto& [text, key] : {std::pair(u"Dropped"_s, Qt::Key_Escape), std::pair(u"Zebra"_s, Qt::Key_Return),
                                    std::pair(u"Yak"_s, Qt::Key_Return)}) {
        outline->editSelectedRow();
        typeInto(findField(view), text);
        pressKey(findField(view), key);
    }
    // Three edits make two writes. Escape writes nothing, the unchanged Zebra writes the present
    // value back, and Yak writes a value with nothing but the edit string set.
    EXPECT_TRUE(written == (QList<OLPLOutlineValue>{reception->outlineValue(), {.editString = u"Yak"_s}}));
}

TEST_F(OutlineTest, EditsOnlyWhatMayBeEdited)
{
    const auto opensEditor = [this] {
        outline->editSelectedRow();
        return tryFind<QLineEdit>(view) != nullptr;
    };
    show(false);
    clickRow(Reception);
    EXPECT_FALSE(opensEditor()) << "A read-only outline";

    show();
    clickRow(u"Loading dock"_s);
    EXPECT_FALSE(opensEditor()) << "In another's group";

    // The right click also selects the row, so the refusal comes from the recent click and not
    // from the row: the same call succeeds once 500 ms have passed.
    menuOf(Reception)->hide();
    EXPECT_FALSE(opensEditor()) << "Just after a right click";
    desktop->advance(500ms);
    EXPECT_TRUE(opensEditor());
}

TEST_F(OutlineTest, AnItemMayGoWhileItIsEditedOrHasItsMenuOpen)
{
    show();
    clickRow(Reception);
    outline->editSelectedRow();
    typeInto(findField(view), u"Half a na"_s);
    // The row goes while its editor is open. The half-typed name must be dropped with it and not
    // end up on any entry.
    account->remove(account->entryNamed(Reception));
    EXPECT_EQ(selected(), QStringList());
    EXPECT_FALSE(tryFind<QLineEdit>(view));
    EXPECT_FALSE(account->entryNamed(u"Half a na"_s));

    ASSERT_TRUE(menuOf(Backup));
    account->remove(account->entryNamed(Backup));
    settle();
    EXPECT_FALSE(openMenu());

    // Editing must still work afterwards, and the new editor must start with its own row's text.
    clickRow(u"Mail relay"_s);
    outline->editSelectedRow();
    EXPECT_EQ(findField(view)->text(), u"Mail relay"_s);
}

TEST_F(OutlineTest, OpensTheMenuOnlyIfEverySelectedRowHasOne)
{
    show();
    clickRow(Backup);
    // A right click on a row outside the selection replaces the selection; one on a selected row,
    // as further down, keeps all of it.
    menuOf(Reception)->hide();
    EXPECT_EQ(selected(), QStringList{Reception});

    clickRow(Backup, Qt::ControlModifier);
    menuOf(Backup)->hide();
    EXPECT_EQ(selected(), (QStringList{Reception, Backup}));

    // Backup is the row clicked, but Reception PC is selected with it, and one selected row
    // without a menu is enough to keep it shut.
    item(Reception)->shouldDisplayMenu.set(false);
    EXPECT_FALSE(menuOf(Backup));
}

TEST_F(OutlineTest, OpensTheMenuFromTheRowsButtonAndAfterAControlClick)
{
    show();
    const QPoint button = view->frameOfCell(indexOf(Backup)).bottomRight() - QPoint(10, 10);
    clickAt(view->viewport(), button);
    EXPECT_FALSE(openMenu()) << "Only a selected row has the button";
    clickAt(view->viewport(), button);
    ASSERT_TRUE(openMenu());
    openMenu()->hide();

    // Qt reports the Control key as the Meta modifier on macOS. Such a click takes effect late:
    // Backup stays selected until 100 ms have passed.
    clickRow(Reception, Qt::MetaModifier);
    EXPECT_EQ(selected(), QStringList{Backup});
    desktop->advance(100ms);
    EXPECT_EQ(selected(), QStringList{Reception});
    EXPECT_TRUE(openMenu());
}

TEST_F(OutlineTest, ARowFollowsItsPresence)
{
    show();
    const QRect row = view->visualRect(indexOf(Reception));
    const QImage online = view->viewport()->grab(row).toImage();
    account->entryNamed(Reception)->presence.set(OLPLItemIndicatorType::Offline);
    // Only the entry that went offline is dimmed; the group above it keeps the normal text colour.
    EXPECT_EQ(view->cellAt(indexOf(Reception))->textFieldColor(), ColorRole::TertiaryText);
    EXPECT_EQ(view->cellAt(indexOf(Office))->textFieldColor(), ColorRole::Text);
    EXPECT_NE(view->viewport()->grab(row).toImage(), online);
}

TEST_F(OutlineTest, LoadsPicturesForRowsInViewAndShowsEachOnItsOwnRow)
{
    const auto zoe = account->add(Kind::Contact, u"Zoe"_s, account->entryNamed(u"Warehouse"_s));
    // These rows push Warehouse out of view, so the picture of the contact added there must not be
    // asked for until the outline is scrolled down.
    for (int i = 0; i < 50; ++i)
        account->add(Kind::Computer, u"Till %1"_s.arg(i), account->entryNamed(Servers));
    const auto pictures = std::make_shared<HeldPictures>();
    show(true, pictures);
    EXPECT_FALSE(pictures->asked(zoe->accountId));

    const auto pictureOf = [this](const QString& name) {
        return std::dynamic_pointer_cast<OLPLContactTableCellView>(view->cellAt(indexOf(name)))->accountPicture();
    };
    view->scrollToBottom();
    settle();
    EXPECT_TRUE(pictures->asked(zoe->accountId));
    // This contact's row has scrolled out of view, so nothing listens to its item any more.
    EXPECT_TRUE(item(u"Ines Duarte"_s)->delegate.expired());

    // The pixels are never set, as only the cache key is compared.
    const QImage portrait(64, 64, QImage::Format_RGB32);
    // The answer arrives after its row has left the view. It must not land on a row that is
    // showing now, yet it must be there when the right row gets a cell again. Equal cache keys
    // mean that it is the very same image, not a converted copy.
    pictures->answer(account->entryNamed(u"Ines Duarte"_s)->accountId, portrait);
    EXPECT_TRUE(pictureOf(u"Zoe"_s).isNull());
    EXPECT_EQ(pictureOf(u"Ines Duarte"_s).cacheKey(), portrait.cacheKey());
}

TEST_F(OutlineTest, EveryKnownIconIsInTheCatalogue)
{
    for (const bool emphasized : {false, true}) {
        // The values at both ends, 0 and 15, must give no icon, and 1 to 14 must each give one,
        // emphasized or not. The group icons follow the same pattern from 0 to 7.
        for (int type = 0; type <= 15; ++type)
            EXPECT_EQ(statusIcon(OLPLItemIconType(type), emphasized).isNull(), type == 0 || type == 15) << type;
        for (int type = 0; type <= 7; ++type)
            EXPECT_EQ(groupIcon(OLPLItemGroupIconType(type), emphasized).isNull(), type == 0 || type == 7) << type;
    }
}

} // namespace
} // namespace ol::test
