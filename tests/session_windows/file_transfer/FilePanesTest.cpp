/*
 * Drives an open file transfer window through simulated clicks, keys and menu choices, and
 * compares what the tables, the menu and the path box show with the view models and the files on
 * disk. Input goes in at one end, a widget or a view model, and the effect is read at the other.
 * The steps within a test share one window, so the listing, selection, current path and active
 * pane left by one step are the starting point of the next. Sheets and message boxes hold up the
 * call that opens them, so their answers are arranged beforehand.
 */
#include "core_ui/menus/MainMenu.h"
#include "tests/session_windows/file_transfer/FileTransferFixture.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>

using namespace testing;
using namespace ol::L10nGlobal;

namespace ol::test {
namespace {

using FilePanesTest = FileTransferFixture;

// Each round lists one entry beside a second one of type 10. The three columns are joined into one
// list, so the comparison holds for a single row of three cells; a row for the type 10 entry would
// add three more strings and fail.
TEST_F(FilePanesTest, ShowsEachKindOfEntryAndSendsOnlyWhatCanBeSent)
{
    // The row holds the expected name, size and kind cells, in column order; an empty string
    // stands for a blank cell.
    struct Case {
        Item item;
        QStringList row;
        bool isTransferable;
    };
    // The name has 3 + 2 + 1 + 249 = 255 characters and mixes markup, a percent placeholder and a
    // line break. The cell has to give it back unchanged.
    const QString awkward = u"<b>%2\n"_s + QString(249, u'x');
    // Sizes count in thousands, so 5,000,000,000 bytes read as 5.0 GB. A file without a size
    // leaves the cell blank, and so does a package even when it has one. The extension is matched
    // regardless of case, as a.PDF shows, and a volume's additional name is joined on with a
    // slash.
    const Case cases[] = {
        {{.name = u"a.PDF"_s, .size = 5'000'000'000}, {u"a.PDF"_s, u"5.0 GB"_s, u"PDF Document"_s}, true},
        {{.name = awkward}, {awkward, {}, u"File"_s}, true},
        {{.type = Type::SymbolicLink, .name = u"l"_s, .size = 9}, {u"l"_s, u"9 bytes"_s, u"Alias"_s}, true},
        {{.type = Type::Package, .name = u"p.q9z"_s, .size = 9}, {u"p.q9z"_s, {}, u"File"_s}, true},
        {{.type = Type::Volume, .name = u"C"_s, .additionalName = u"Users"_s}, {u"C/Users"_s, {}, u"Volume"_s}, true},
        {{.type = Type::OtherFolder, .name = u"o"_s}, {u"o"_s, {}, u"Folder"_s}, true},
        {{.type = Type::SpecialFolder, .name = u"s"_s}, {u"s"_s, {}, u"Folder"_s}, false},
        {{.type = Type::Root, .name = u"r"_s}, {u"r"_s, {}, u"Root"_s}, false},
        {{.type = Type::RecentItems}, {IDS_FT_RECENT_ITEMS_ENTRY, {}, {}}, false},
    };
    for (const Case& each : cases) {
        list(*model->localViewModel, {each.item, {.type = Type(10), .name = u"unknown"_s}});
        EXPECT_EQ(column(local, 0) + column(local, 1) + column(local, 2), each.row);
        local->selectAll();
        EXPECT_EQ(findButton(window, IDS_SEND)->isEnabled(), each.isTransferable) << qPrintable(each.row[0]);
    }
}

// f9 comes before f10 because digits in names compare as numbers, and .h has no row while hidden
// entries are off.
TEST_F(FilePanesTest, KeepsRecentItemsFirstAndTheSelectionThroughSortingAndAdditions)
{
    list(*model->localViewModel,
         {{.name = u"f10"_s, .size = 1}, {.type = Type::RecentItems}, {.name = u"f9"_s, .size = 2}, {.name = u".h"_s}});
    const QString recent = IDS_FT_RECENT_ITEMS_ENTRY;
    EXPECT_THAT(column(local), ElementsAre(recent, u"f9"_s, u"f10"_s));

    select(local, u"f9"_s);
    // A click on the name header reverses the order. The entry added afterwards must land in its
    // sorted place, giving g, f10, f9, .h below the recent items, which stay on top in either
    // direction.
    clickAt(local->horizontalHeader()->viewport(), {20, 5});
    model->localViewModel->addFilesCallback({std::make_shared<Item>(Item{.name = u"g"_s})});
    chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_SHOW_HIDDEN});
    EXPECT_THAT(column(local), ElementsAre(recent, u"g"_s, u"f10"_s, u"f9"_s, u".h"_s));
    // f9 has moved from the second row to the fourth by now, so the selection has to follow the
    // entry and not the row number. The 2 bytes in the status text are its size.
    EXPECT_THAT(selection(local), ElementsAre(u"f9"_s));
    EXPECT_TRUE(shows(window, u"1 selected, 2 bytes"_s));
    // The menu choice was made with the local pane active, so the remote pane's setting stays off.
    EXPECT_FALSE(model->remoteViewModel->showHiddenEntriesState());
}

TEST_F(FilePanesTest, DoubleClickOpensOnlyWhatLeadsSomewhere)
{
    const QString home = model->disks().localHome();
    const QString photos = localPath(u"Photos"_s);
    // A plain or special folder opens by name below the current path, which is why the first case
    // ignores its absolute path of "/". A resolved link or a volume opens its absolute path
    // instead. A resolved link without a path, a package and an unresolved link leave the pane at
    // home.
    const std::pair<Item, QString> cases[] = {
        {{.type = Type::Folder, .name = u"Photos"_s, .absolutePath = u"/"_s}, photos},
        {{.type = Type::SpecialFolder, .name = u"Photos"_s}, photos},
        {{.type = Type::Folder, .name = u"x"_s, .absolutePath = photos, .isResolvedLink = true}, photos},
        {{.type = Type::Volume, .name = u"x"_s, .absolutePath = photos}, photos},
        {{.type = Type::Folder, .name = u"Photos"_s, .isResolvedLink = true}, home},
        {{.type = Type::Package, .name = u"Photos"_s}, home},
        {{.type = Type::SymbolicLink, .name = u"Photos"_s}, home},
    };
    for (const auto& [item, path] : cases) {
        // Going home first keeps a case from passing on the path that the previous one opened.
        click(window, IDS_FT_TOOLTIP_HOME);
        list(*model->localViewModel, {item});
        select(local, item.name);
        doubleClickAt(local->viewport(), placeOf(local, item.name));
        EXPECT_EQ(model->localViewModel->currentPath(), path) << int(item.type);
    }

    select(remote, u"Drivers"_s);
    pressKey(remote, Qt::Key_Return);
    EXPECT_EQ(model->remoteViewModel->currentPath(), u"/srv/share/Drivers"_s);
    // Alt+Up leads to the parent folder, undoing the Return above.
    pressKey(remote, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(model->remoteViewModel->currentPath(), u"/srv/share"_s);
}

TEST_F(FilePanesTest, PathBoxNavigatesOnlyWhenTheUserSaysSo)
{
    auto& pane = *model->localViewModel;
    const QString home = pane.currentPath();
    auto* box = find<QComboBox>(window);

    // The choices fix the positions used below: 0 is Invoices and 1 is Photos.
    pane.pathChoices.set({localPath(u"Invoices"_s), localPath(u"Photos"_s)});
    typeInto(box, localPath(u"Photos"_s));
    // Typing and then leaving the box must not navigate. The text stays in the box, so Return
    // opens it once the focus is back.
    focus(local);
    EXPECT_EQ(pane.currentPath(), home);

    focus(box);
    pressKey(box, Qt::Key_Return);
    EXPECT_EQ(pane.currentPath(), localPath(u"Photos"_s));

    // Setting the index from code puts the box on Photos, so that one Up key steps to Invoices as
    // a user's choice would.
    box->setCurrentIndex(1);
    pressKey(box, Qt::Key_Up);
    EXPECT_EQ(pane.currentPath(), localPath(u"Invoices"_s));
}

TEST_F(FilePanesTest, MenuFollowsTheActivePaneAndTheViewModels)
{
    // Both panes get a selection, so the menu states below show which pane is being asked. The
    // local one is selected last and is therefore active.
    list(*model->remoteViewModel, {{.type = Type::SpecialFolder, .name = u"System"_s}, {.name = u"a"_s}});
    select(remote, u"System"_s);
    select(local, u"Notes.txt"_s);
    EXPECT_TRUE(isEnabled({IDS_FILETRANSFER_MENU_MOVE_TO_TRASH}));
    EXPECT_TRUE(isEnabled({u"Preview \"Notes.txt\""_s}));

    const QStringList goHome{IDS_FILETRANSFER_MENU_GO_TO, IDS_FILETRANSFER_MENU_HOME};
    // The same item is read before and after the path changes, so it has to follow the view model
    // by itself. It goes off once the local path equals the user's home directory.
    const OLMenuItem* homeItem = findMenuItem(menu(), goHome);
    EXPECT_TRUE(homeItem->isEnabled());
    model->localViewModel->currentPath.set(QDir::homePath());
    EXPECT_FALSE(homeItem->isEnabled());

    // The remote selection is a special folder, which can be neither deleted nor previewed. The
    // preview item also falls back to its general title, as the lookup by that title shows.
    chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_REMOTE_PANE});
    EXPECT_FALSE(isEnabled({IDS_FILETRANSFER_MENU_MOVE_TO_TRASH}));
    EXPECT_FALSE(isEnabled({IDS_FILETRANSFER_MENU_QUICK_LOOK}));
    EXPECT_FALSE(isEnabled({IDS_FILETRANSFER_MENU_GO_TO, IDS_FILETRANSFER_MENU_DOCUMENTS}));

    select(remote, u"a"_s);
    // Receiving needs the remote side to send and the local side to accept. Each flag is switched
    // off alone and then restored, so the second round starts enabled and tests its own flag.
    for (auto* flag : {&model->remoteViewModel->sendingEnabled, &model->localViewModel->receivingFilesEnabled}) {
        EXPECT_TRUE(findButton(window, IDS_FT_RECEIVE)->isEnabled());
        flag->set(false);
        EXPECT_FALSE(findButton(window, IDS_FT_RECEIVE)->isEnabled());
        flag->set(true);
    }
}

TEST_F(FilePanesTest, MenuJoinsTheMainMenuOnlyWhileTheWindowIsKey)
{
    auto* otherWindow = new QLineEdit;
    otherWindow->setAccessibleName(u"Other"_s);
    stage.show(otherWindow);
    focus(otherWindow);
    // The item tagged 20 is the anchor: the window's menu goes in right after it, between Edit and
    // Help.
    const auto mainMenu = makeMenu(nullptr, {{.title = u"Edit"_s, .tag = 20}, {.title = u"Help"_s}});
    MainMenu::set(mainMenu);

    focus(local);
    EXPECT_THAT(menuTitles(*mainMenu), ElementsAre(u"Edit"_s, IDS_FTRANS(), u"Help"_s));
    // The shortcut works through the menu that has just joined the main menu.
    pressKey(local, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_TRUE(model->localViewModel->showHiddenEntriesState());
    focus(otherWindow);
    EXPECT_THAT(menuTitles(*mainMenu), SizeIs(2));

    // Without an item tagged 20 there is no place to insert, and the main menu must stay as it is.
    const auto withoutAnchor = makeMenu(nullptr, {{.title = u"Edit"_s}});
    MainMenu::set(withoutAnchor);
    focus(local);
    EXPECT_THAT(menuTitles(*withoutAnchor), ElementsAre(u"Edit"_s));
    // The other window takes the focus before the menus are swapped, so the first menu comes back
    // with its two items.
    focus(otherWindow);
    MainMenu::set(mainMenu);

    focus(local);
    // Closing must take the menu out again just as losing the focus does.
    controller->close();
    EXPECT_THAT(menuTitles(*mainMenu), SizeIs(2));
    EXPECT_THAT(MainMenu::windowsItems(), IsEmpty());
    // The main menu is set through static calls and is not part of the fixture, so it is cleared
    // for the tests that follow.
    MainMenu::set(nullptr);
}

TEST_F(FilePanesTest, ContextMenuActsOnTheClickedEntriesThatAreStillThere)
{
    EXPECT_FALSE(rightClick(local->viewport(), emptyPlaceOf(local)));
    EXPECT_FALSE(rightClick(local->viewport(), placeOf(local, IDS_FT_RECENT_ITEMS_ENTRY)));

    select(local, u"Notes.txt"_s);
    select(local, u"Handover.pdf"_s, Qt::ControlModifier);
    // Photos is outside the selection, so the menu acts on it alone and the two selected files
    // stay selected.
    rightClick(local->viewport(), placeOf(local, u"Photos"_s));
    chooseOpenMenuItem({IDS_FILETRANSFER_MENU_REVEAL});
    EXPECT_THAT(desktop->revealedFiles, ElementsAre(ElementsAre(QUrl::fromLocalFile(localPath(u"Photos"_s)))));
    EXPECT_THAT(selection(local), SizeIs(2));

    // Notes.txt belongs to the selection, so this menu covers both files. One of them vanishes
    // while the menu is open, and the question must then be worded for a single item.
    rightClick(local->viewport(), placeOf(local, u"Notes.txt"_s));
    QFile::remove(localPath(u"Handover.pdf"_s));
    model->localViewModel->refresh();
    settle();
    NextBox question(u"Delete"_s);
    chooseOpenMenuItem({IDS_FILETRANSFER_MENU_MOVE_TO_TRASH});
    settle();
    EXPECT_EQ(question.message, IDS_FT_ASK_DELETE_ITEM());
    // Five rows remain once both files are gone, the recent items entry among them.
    EXPECT_THAT(column(local), AllOf(Not(Contains(u"Notes.txt"_s)), SizeIs(5)));
}

TEST_F(FilePanesTest, SharesOnlyExistingFilesAndOnlyWithAService)
{
    select(local, u"Notes.txt"_s);
    // Sharing is off here although a file is selected, because the desktop has offered no service
    // yet.
    EXPECT_FALSE(isEnabled({IDS_FILETRANSFER_MENU_SHARE}));

    QList<QUrl> shared;
    desktop->sharingServicesForItems = [&](const QList<QUrl>&) {
        return QList<SharingService>{
            {.title = u"Mail"_s, .perform = [&](const auto& urls, QWidget*) { shared = urls; }}};
    };
    chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_SHARE, u"Mail"_s});
    EXPECT_THAT(shared, ElementsAre(QUrl::fromLocalFile(localPath(u"Notes.txt"_s))));

    // No refresh follows, so the table still lists the file. The menu item has to look at the disk
    // to go off.
    QFile::remove(localPath(u"Notes.txt"_s));
    EXPECT_FALSE(isEnabled({IDS_FILETRANSFER_MENU_SHARE}));
}

TEST_F(FilePanesTest, PreviewStepsThroughTheSelectionAndIsReused)
{
    // The order matters below: the preview begins with the PDF, and the next button leads to the
    // notes.
    select(local, u"Handover.pdf"_s);
    select(local, u"Notes.txt"_s, Qt::ControlModifier);
    chooseMenuItem(menu(), {u"Preview 2 items"_s});
    const QWidget* preview = findButton(nullptr, IDS_FT_PREVIEW_NEXT)->window();
    EXPECT_TRUE(shows(preview, u"PDF Document, 2.4 MB"_s));
    click(preview, IDS_FT_PREVIEW_NEXT);
    EXPECT_TRUE(find<QPlainTextEdit>(preview)->toPlainText().startsWith(u"Workstation 2"));

    select(local, u"Photos"_s);
    // The pointer to the first preview window is used again, which proves that the new selection
    // is shown in that window and not in a second one.
    chooseMenuItem(menu(), {u"Preview \"Photos\""_s});
    EXPECT_TRUE(shows(preview, u"Photos"_s));
    EXPECT_THAT(desktop->openedURLs, IsEmpty());
}

TEST_F(FilePanesTest, MakesAndDeletesFoldersOnlyWhenConfirmed)
{
    // New Folder and Move to Trash act on the active pane, so this points them at the remote
    // folder.
    focus(remote);
    for (const QString& answer : {IDS_CANCEL(), IDS_OK()}) {
        // This is queued before the menu choice, because choosing the item does not return until
        // the sheet has been answered.
        whileBlocked([&] {
            typeInto(findField(window->attachedSheet()), u"Plans"_s);
            click(window->attachedSheet(), answer);
        });
        chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_NEW_FOLDER});
        EXPECT_EQ(QFile::exists(remotePath(u"Plans"_s)), answer == IDS_OK());
    }
    // The last round above left Plans on disk. Cancel must keep it, so that it is still there for
    // the round that deletes it.
    for (const QString& answer : {IDS_CANCEL(), IDS_DELETE()}) {
        select(remote, u"Plans"_s);
        const NextBox question(answer);
        chooseMenuItem(menu(), {IDS_FILETRANSFER_MENU_MOVE_TO_TRASH});
        EXPECT_EQ(QFile::exists(remotePath(u"Plans"_s)), answer == IDS_CANCEL());
    }
}

} // namespace
} // namespace ol::test
