/*
 * Exercises the properties form and the dialog that shares a group, from typed or clicked input to
 * the stored entry. The properties tests also watch the mediator's delegate, since a successful
 * save asks for the entry to be selected and a cancelled or failed one does not. Saving and
 * closing finish on a later turn of the event loop, so a test that clicks a button directly has to
 * settle() before it checks the result.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/lists/OLTableView.h"
#include "partner_list/dialogs/OLPLPropertiesViewController.h"
#include "sample_host/partner_list/dialogs/SampleAssignments.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/partner_list/dialogs/PartnerDialogTest.h"
#include "tests/support/Menus.h"

#include <QPlainTextEdit>

#include <thread>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using testing::ElementsAre;

// Takes the place of the list as the mediator's delegate and keeps each identifier it is asked to
// select, in order. A request without an identifier is kept as an empty string, so it still
// counts.
struct SelectionRecorder : OLPLSelectionMediatorDelegate {
    void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier) override
    {
        selected.append(identifier.value_or(QString()));
    }

    QStringList selected;
};

class PropertiesTest : public PartnerDialogTest {
protected:
    // Member initialisers run before this body, so list already exists here.
    PropertiesTest() { mediator->delegate = list; }

    void edit(const QString& name)
    {
        utils->showPropertiesWindowWithViewModel(sample::propertiesViewModel(account, account->entryNamed(name)));
        settle();
    }

    void add(Kind kind)
    {
        utils->showPropertiesWindowWithViewModel(sample::newEntryViewModel(account, kind));
        settle();
    }

    const std::shared_ptr<SelectionRecorder> list = std::make_shared<SelectionRecorder>();
};

TEST_F(PropertiesTest, SavingCommitsSelectsTellsTheCreatorAndCloses)
{
    const sample::Entry computer = account->entryNamed(u"Workstation 2"_s);
    // Remembered because the form shows the password field empty; saving with it untouched must
    // keep the stored password.
    const QString storedPassword = computer->password();
    const auto form = OLPLPropertiesViewController::create(sample::propertiesViewModel(account, computer),
                                                           sample::messageBoxFactory(), mediator);
    int commits = 0;
    // Adds the number of selections made so far, which checks order and count at once: selecting
    // first and calling back once gives 1, calling back before the selection gives 0, and calling
    // back twice gives 2.
    form->propertiesDidCommitChangesCallback = [&] { commits += int(list->selected.size()); };
    OLViewContainerWindowController::show(form);
    settle();
    EXPECT_EQ(dialog()->title(), u"Computer properties"_s);
    EXPECT_TRUE(findField(dialog(), u"Identifier"_s)->isReadOnly());
    EXPECT_EQ(dialog()->focusWidget(), findField(dialog(), u"Name"_s));
    EXPECT_TRUE(findField(dialog(), u"Password"_s)->text().isEmpty());

    // Markup characters and the ampersand have to be stored exactly as typed.
    typeInto(findField(dialog(), u"Name"_s), u"<b>Front & back</b>"_s);
    typeInto(find<QPlainTextEdit>(dialog()), u"Moved"_s);
    choose(find<QComboBox>(dialog()), u"Servers"_s);
    click(dialog(), IDS_SAVE);

    EXPECT_EQ(computer->name(), u"<b>Front & back</b>"_s);
    EXPECT_EQ(computer->note(), u"Moved"_s);
    EXPECT_EQ(computer->group(), account->entryNamed(u"Servers"_s));
    EXPECT_EQ(computer->password(), storedPassword);
    EXPECT_THAT(list->selected, ElementsAre(computer->identifier));
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(dialog());
}

TEST_F(PropertiesTest, AFailedCommitKeepsWhatWasTypedAndADoubleClickAddsOnce)
{
    add(Kind::Computer);
    typeInto(findField(dialog(), u"Identifier"_s), u"12"_s);
    typeInto(findField(dialog(), u"Password"_s), u"typed here"_s);
    {
        // Has to exist before the click that brings up the box, and its scope ends before the next
        // save.
        NextBox error;
        click(dialog(), IDS_SAVE);
        EXPECT_EQ(error.title, u"That is not an identifier"_s);
    }
    // After the error the form is still open with its text, so only the identifier needs
    // correcting.
    EXPECT_EQ(findField(dialog(), u"Identifier"_s)->text(), u"12"_s);
    EXPECT_TRUE(list->selected.isEmpty());

    typeInto(findField(dialog(), u"Identifier"_s), u"123456789"_s);
    // Looked up once and clicked twice with no turn of the event loop in between, so the second
    // click arrives while the form is still there. One entry must come of it.
    QAbstractButton* save = findButton(dialog(), IDS_SAVE);
    save->click();
    save->click();
    settle();
    // Stops the test on an empty list, on which first() must not be called.
    ASSERT_EQ(list->selected.size(), 1);
    EXPECT_EQ(account->entry(list->selected.first())->password(), u"typed here"_s);
}

TEST_F(PropertiesTest, OnlyTheInviteButtonInvites)
{
    add(Kind::Contact);
    typeInto(findField(dialog(), u"E-mail"_s), u"sam@example.org"_s);
    // Declining comes first, because it leaves the form open with the address still typed in. The
    // second pass then saves that same form.
    for (const bool invites : {false, true}) {
        NextBox question([invites](const ShownBox& box) { invites ? box.press(u"Invite"_s) : box.pressEscape(); });
        click(dialog(), IDS_SAVE);
        EXPECT_EQ(account->entryNamed(u"sam@example.org"_s) != nullptr, invites);
        EXPECT_EQ(dialog() == nullptr, invites);
    }
}

TEST_F(PropertiesTest, TheTypeAndTheFlagsChooseTheRows)
{
    const auto viewModel = sample::propertiesViewModel(account, account->entryNamed(u"Warehouse"_s));
    utils->showPropertiesWindowWithViewModel(viewModel);
    settle();
    EXPECT_TRUE(shows(dialog(), u"Owner"_s));
    EXPECT_FALSE(shows(dialog(), u"Password"_s));
    // Changed while the form is open: the row has to go without the form being opened again.
    viewModel->isGroupOwnerHidden.set(true);
    settle();
    EXPECT_FALSE(shows(dialog(), u"Owner"_s));
    click(dialog(), IDS_CLOSE);

    // Neither call may open a form. One check covers both, since a window from the first would
    // still be on the screen.
    edit(u"Paula Reyes"_s);
    edit(u"Nobody"_s);
    EXPECT_FALSE(dialog());
}

TEST_F(PropertiesTest, AFormWithNothingToChangeOnlyCloses)
{
    const auto viewModel = sample::propertiesViewModel(account, account->entryNamed(u"Warehouse"_s));
    utils->showPropertiesWindowWithViewModel(viewModel);
    settle();
    // Save and Cancel must appear together, with Close only in their absence; the result tells
    // which set is shown. It settles first so that a flag just changed has reached the buttons.
    const auto offersToSave = [this] {
        settle();
        const bool save = tryFind<QAbstractButton>(dialog(), IDS_SAVE);
        EXPECT_EQ(save, tryFind<QAbstractButton>(dialog(), IDS_CANCEL) != nullptr);
        EXPECT_EQ(save, !tryFind<QAbstractButton>(dialog(), IDS_CLOSE));
        return save;
    };
    EXPECT_FALSE(offersToSave());
    EXPECT_EQ(dialog()->focusWidget(), findButton(dialog(), IDS_CLOSE));

    viewModel->isNameEditable.set(true);
    EXPECT_TRUE(offersToSave());
    viewModel->isNameEditable.set(false);
    EXPECT_FALSE(offersToSave());

    // With nothing to save, Return works the Close button, and no selection is requested.
    pressKey(dialog(), Qt::Key_Return);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(list->selected.isEmpty());
}

TEST_F(PropertiesTest, TheCloseNotificationCancelsEveryDialogOnALaterTurn)
{
    edit(u"Backup"_s);
    utils->showShareWindowWithViewModel(sample::shareDataSource(account, account->entryNamed(u"Servers"_s)));
    // Now a properties form, a share dialog and its sheet are open. As dialog() is null only when
    // no window is on the screen, the check after settle() covers all three.
    click(dialog(), IDS_ADD);
    postPartnerListCloseNotification();
    EXPECT_TRUE(dialog());
    settle();
    EXPECT_FALSE(dialog());

    edit(u"Backup"_s);
    // The notification may come from another thread. Joining makes sure it has been posted before
    // the event loop gets its turn.
    std::thread(postPartnerListCloseNotification).join();
    settle();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(list->selected.isEmpty());
}

// Opens the share dialog for one group before each test. The table pointer belongs to that first
// dialog and must not be used once it has closed.
class ShareGroupTest : public PartnerDialogTest {
protected:
    ShareGroupTest()
    {
        // Given out of order on purpose: the table sorts by name, so rows 0, 1 and 2 are Ann, Bob
        // and Zoe.
        group->shares.set({{903, u"Zoe"_s}, {901, u"Ann"_s}, {902, u"Bob"_s}});
        dataSource = sample::shareDataSource(account, group);
        utils->showShareWindowWithViewModel(dataSource);
        settle();
        table = find<OLTableView>(dialog());
    }

    // Does not scroll, so the cell has to be in view already.
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint center = table->visualRect(table->model()->index(row, column)).center();
        clickAt(table->viewport(), center, Qt::LeftButton, modifiers);
    }

    QStringList column(int number) const
    {
        QStringList texts;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            texts.append(table->model()->index(row, number).data().toString());
        return texts;
    }

    const QString view = u"Can view"_s;
    const QString change = u"Can change"_s;
    const sample::Entry group = account->entryNamed(u"Servers"_s);
    std::shared_ptr<OLPartnerListShareDataSource> dataSource;
    OLTableView* table = nullptr;
};

TEST_F(ShareGroupTest, APermissionGoesToTheSelectionOnlyIfItsRowIsPartOfIt)
{
    clickCell(0, 0);
    clickCell(1, 0, Qt::ControlModifier);
    // Row 1 belongs to the selection of rows 0 and 1, so the menu's choice goes to both.
    clickCell(1, 1);
    chooseOpenMenuItem({change});
    EXPECT_THAT(column(1), ElementsAre(change, change, view));

    // Row 2 is outside the selection, so only its own permission changes.
    clickCell(2, 1);
    chooseOpenMenuItem({u"Can change and share"_s});
    EXPECT_THAT(column(1), ElementsAre(change, change, u"Can change and share"_s));
}

TEST_F(ShareGroupTest, TheMenuOfARowThatHasGoneChangesNothing)
{
    clickCell(0, 0);
    clickCell(2, 0, Qt::ControlModifier);
    pressKey(table, Qt::Key_Space);
    // Takes an entity away while the menu is open. Two rows were selected and only one entity
    // goes, so a selected row remains, and even that one must keep its permission.
    dataSource->entities.remove(0);
    chooseOpenMenuItem({change});
    EXPECT_THAT(column(1), ElementsAre(view, view));
}

TEST_F(ShareGroupTest, ALongNameDoesNotWidenTheDialog)
{
    // Measured with the short name, then compared with a second dialog opened after the group is
    // renamed.
    const int width = dialog()->width();
    click(dialog(), IDS_CANCEL);
    group->name.set(QString(2000, u'W'));
    utils->showShareWindowWithViewModel(sample::shareDataSource(account, group));
    settle();
    EXPECT_EQ(dialog()->width(), width);
}

TEST_F(ShareGroupTest, AddsRemovesAndClosesOnceSaved)
{
    click(dialog(), IDS_ADD);
    pick(u"Wen Zhao"_s);
    // The sheet is the newest window here, so this cancels the adding and leaves the share dialog
    // open.
    click(dialog(), IDS_CANCEL);
    EXPECT_THAT(column(0), ElementsAre(u"Ann"_s, u"Bob"_s, u"Zoe"_s));

    click(dialog(), IDS_ADD);
    EXPECT_TRUE(dialog()->isSheet());
    pick(u"Wen Zhao"_s);
    pick(u"Ines Duarte"_s, Qt::ControlModifier);
    // This is the sheet's own Add button, not the one that opened it.
    click(dialog(), IDS_ADD);

    // The rows are now Ann, Bob, Ines Duarte, Wen Zhao and Zoe, so 0 and 4 remove Ann and Zoe.
    clickCell(0, 0);
    clickCell(4, 0, Qt::ControlModifier);
    click(dialog(), IDS_REMOVE);
    EXPECT_THAT(column(0), ElementsAre(u"Bob"_s, u"Ines Duarte"_s, u"Wen Zhao"_s));

    click(dialog(), IDS_SHARE_GROUP_PERMISSION_INFO);
    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"https://www.example.com/help/group-permissions"_s)));

    // Clicks the button directly to see that the dialog stays open until the event loop has run.
    findButton(dialog(), IDS_SAVE)->click();
    EXPECT_TRUE(dialog());
    settle();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(group->shares().last().name, u"Wen Zhao"_s);
}

} // namespace
} // namespace ol::test
