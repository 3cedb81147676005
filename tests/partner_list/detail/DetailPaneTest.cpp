/*
 * Drives the detail pane through clicks, keys and typed text, and checks what reaches the account,
 * the dialogs and the data sources behind it. A test usually takes a data source for a named
 * entry, changes it before the pane is built or while it is shown, and reads the outcome from the
 * fixture's action list, the account or the recorder of edits. Expectations on the dialog
 * utilities have to stand before the click that triggers them, since an unexpected call fails the
 * test. Buttons and fields are found by their visible text or label.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "foundation/CommonTexts.h"
#include "partner_list/detail/OLPLDetailViewControllerFactory.h"
#include "partner_list/detail/OLPartnerListServiceCaseViewController.h"
#include "tests/partner_list/detail/DetailTest.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace ol::test {

namespace {

using namespace L10nGlobal;
using testing::_;
using testing::NotNull;
using testing::Return;
using Kind = sample::AccountEntry::Kind;

/// Records the edits, and answers each as some hosts do: by announcing all of its texts again.
class RecordingGeneralDataSource : public OLPartnerListPopoverGeneralDataSource {
public:
    void requestEditComputerName(const QString& text, OLPLRequestCompletion) override { record(u"computer"_s, text); }
    void requestEditServiceCaseName(const QString& text, OLPLRequestCompletion) override { record(u"name"_s, text); }
    void requestEditServiceCaseMail(const QString& text, OLPLRequestCompletion) override { record(u"mail"_s, text); }
    void requestEditServiceCaseDescription(const QString& text, OLPLRequestCompletion) override
    {
        record(u"description"_s, text);
    }

    QStringList requests;
    Callback<void()> didRequest;

private:
    // Adds an entry such as name=New, then sets the name and mail to the values they already hold.
    // An editor that copied its view model's text on each announcement would lose what the user
    // typed, so this exposes a pane that reads its fields too late. The completion handlers are
    // dropped, so no request is ever answered.
    void record(const QString& what, const QString& text)
    {
        requests.append(what + u'=' + text);
        displayName.title.set(displayName.title());
        mail.title.set(mail.title());
        // Runs last, after the texts were announced, so a test can pull the pane away in the
        // middle of a commit.
        didRequest();
    }
};

class DetailPane : public DetailTest {
protected:
    // Fills the recorder before the pane is built on it. With isServiceCase false a new name
    // arrives as computer=..., with true it arrives as name=..., and description and mail are then
    // saved along with it.
    QWidget* showRecording(bool isServiceCase)
    {
        general->isServiceCase = isServiceCase;
        general->displayName.title.set(u"Old"_s);
        general->displayName.isEditable.set(true);
        general->mail.title.set(u"old@example.org"_s);
        general->serviceCaseDescription.title.set(u"Broken"_s);
        general->serviceCaseDescription.isEditable.set(true);
        const auto dataSource = dataSourceFor(u"Reception PC"_s);
        dataSource->generalDataSource = general;
        return showPane(dataSource);
    }

    // Leaves the editor open with the text typed but not committed, so that the caller decides how
    // the edit ends. The click has to come first, because the field is looked up only once the
    // pane is in editing mode.
    static QLineEdit* rename(QWidget* pane, const QString& name)
    {
        click(pane, IDS_PL_DETAIL_EDIT_NAME);
        QLineEdit* field = findField(pane, IDS_NAME);
        typeInto(field, name);
        return field;
    }

    static void clickBackground(QWidget* pane) { clickAt(find<QScrollArea>(pane)->widget(), {4, 4}); }

    static void chooseTool(QWidget* pane, const QString& title)
    {
        chooseMenuItem(*dropMenu(find<OLPullDownButton>(pane)), {title});
        settle();
    }

    const std::shared_ptr<RecordingGeneralDataSource> general = std::make_shared<RecordingGeneralDataSource>();
};

TEST_F(DetailPane, FactoryAsksForOneItemWithTheCallbackAndForSeveralWithout)
{
    const auto item = [&](const QString& name) {
        auto viewModel = std::make_shared<OLPLItemViewModel>();
        viewModel->selectionIdentifer = entry(name)->identifier;
        return viewModel;
    };
    OLPLDetailViewControllerFactoryImpl factory(sample::detailViewModelFactory(account), pictures, mediator, utils);
    // No controller comes back for an empty selection, nor for a single item whose identifier was
    // left at its default.
    EXPECT_FALSE(factory.newPLDetailViewControllerWithSelectedItems({}, {}));
    EXPECT_FALSE(factory.newPLDetailViewControllerWithSelectedItems({std::make_shared<OLPLItemViewModel>()}, {}));

    int edits = 0;
    QWidget* group =
        stage.show(factory.newPLDetailViewControllerWithSelectedItems({item(u"Servers"_s)}, [&] { ++edits; }))
            ->window();
    click(group, u"Rename"_s);
    EXPECT_EQ(edits, 1);

    QWidget* several =
        stage.show(factory.newPLDetailViewControllerWithSelectedItems({item(u"Backup"_s), item(u"Wen Zhao"_s)}, {}))
            ->window();
    EXPECT_TRUE(shows(several, u"2 items"_s));
    EXPECT_FALSE(tryFind<OLAccountImageView>(several));
    EXPECT_FALSE(tryFind<QAbstractButton>(several));
}

TEST_F(DetailPane, StacksTicketsThenDescriptionThenAttributes)
{
    const auto dataSource = dataSourceFor(u"Reception PC"_s);
    dataSource->generalDataSource->isServiceCase = true;
    QWidget* pane = showPane(dataSource);
    // The labels may sit in different parents, where their own y values can't be compared; mapping
    // each origin to the pane gives one scale.
    const auto top = [&](const QString& title) { return find<QLabel>(pane, title)->mapTo(pane, QPoint()).y(); };
    EXPECT_LT(top(IDS_TICKORA_PANE_TITLE), top(IDS_PL_DETAIL_DESCRIPTION));
    EXPECT_LT(top(IDS_PL_DETAIL_DESCRIPTION), top(IDS_PARTNER_ATTRIBUTES_PANE_TITLE));
}

TEST_F(DetailPane, BannerFollowsHideAndReplacement)
{
    const auto dataSource = dataSourceFor(u"Reception PC"_s);
    const auto first = dataSource->connectionStateViewModel();
    QWidget* pane = showPane(dataSource);
    const auto hasBanner = [&] {
        settle();
        return tryFind<QAbstractButton>(pane, IDS_CLOSE) != nullptr;
    };
    EXPECT_FALSE(hasBanner());
    first->hide.set(false);
    EXPECT_TRUE(hasBanner());
    click(pane, IDS_CLOSE);
    EXPECT_FALSE(hasBanner());

    // The replacement is already unhidden when it is set, so the pane must read its present state
    // and not wait for a change.
    const auto second = dataSourceFor(u"Backup"_s)->connectionStateViewModel();
    second->hide.set(false);
    dataSource->connectionStateViewModel.set(second);
    // A change in the replaced model must no longer reach the pane: if it were still followed,
    // this would take the second banner away.
    first->hide.set(true);
    EXPECT_TRUE(hasBanner());
    dataSource->connectionStateViewModel.set(nullptr);
    EXPECT_FALSE(hasBanner());
}

TEST_F(DetailPane, TableFollowsPointerKeyboardAndDataSource)
{
    QWidget* pane = showPane(dataSourceFor(u"Ines Duarte"_s));
    auto* table = find<QListWidget>(pane);
    const QPoint second = table->visualItemRect(table->item(1)).center();
    // Sent straight to the viewport with no button held, so this is hovering: it selects the row
    // under the pointer, and leaving clears the selection again.
    QMouseEvent move(QEvent::MouseMove, second, second, Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(table->viewport(), &move);
    EXPECT_TRUE(table->item(1)->isSelected());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(table->viewport(), &leave);
    EXPECT_TRUE(table->selectedItems().isEmpty());

    // A right click must run nothing. The list of actions proves it: the left click on row 1 adds
    // Presentation, Down and Return add VideoCall, and a third entry would come from here.
    clickAt(table->viewport(), second, Qt::RightButton);
    clickRow(pane, 1);
    focus(table);
    pressKey(table, Qt::Key_Down);
    pressKey(table, Qt::Key_Return);
    EXPECT_EQ(actions, (QList{Action::Presentation, Action::VideoCall}));

    entry(u"Ines Duarte"_s)->presence.set(OLPLItemIndicatorType::Offline);
    EXPECT_FALSE(table->isVisible());
}

TEST_F(DetailPane, MovesTenItemsButNotEleven)
{
    const auto dataSource = sample::itemDataSource(account, {entry(u"Backup"_s), entry(u"Mail relay"_s)});
    QWidget* pane = showPane(dataSource);

    EXPECT_CALL(*utils, showSelectGroupDialogWithSelectViewModel(NotNull()));
    dataSource->connectionDataSource->validSelectedItemsCount.set(10);
    clickRow(pane, 0);
    // The message is told by how many the selection is over the limit: 11 - 10 = 1. The group
    // dialog was expected once, so opening it again here would fail the test.
    EXPECT_CALL(*utils, showSelectionLimitExceededMessage(1));
    dataSource->connectionDataSource->validSelectedItemsCount.set(11);
    clickRow(pane, 0);
}

TEST_F(DetailPane, PresentsTheErrorOfARequest)
{
    const auto dataSource = dataSourceFor(u"Mail relay"_s);
    // The machine is offline, so the button is forced on to let the request go out and come back
    // with an error.
    dataSource->connectionDataSource->filetransferButton.set(OLPartnerListPopoverButtonState::Enabled);
    QWidget* pane = showPane(dataSource);
    NextBox error;
    click(pane, IDS_FTRANS);
    EXPECT_EQ(error.title, u"Mail relay is offline"_s);
}

// Five renames leave four requests: Return, Tab, a click on the background and a click on another
// button each save once, while Escape saves nothing. The recorder never takes over a new name, so
// every edit starts from Old again.
TEST_F(DetailPane, EachWayOfCommittingSavesTheNameOnce)
{
    QWidget* pane = showRecording(false);
    pressKey(rename(pane, u"Return"_s), Qt::Key_Return);
    pressKey(rename(pane, u"Escape"_s), Qt::Key_Escape);
    pressKey(rename(pane, u"Tab"_s), Qt::Key_Tab);
    rename(pane, u"Background"_s);
    clickBackground(pane);
    rename(pane, u"Button"_s);
    click(pane, IDS_PL_DETAIL_CHAT);

    EXPECT_EQ(general->requests,
              (QStringList{u"computer=Return"_s, u"computer=Tab"_s, u"computer=Background"_s, u"computer=Button"_s}));
    EXPECT_EQ(actions, QList{Action::Chat});
    EXPECT_FALSE(tryFind<QLineEdit>(pane, IDS_NAME));

    general->displayName.isEditable.set(false);
    click(find<QLabel>(pane, u"Old"_s));
    EXPECT_FALSE(tryFind<QLineEdit>(pane, IDS_NAME));
}

// Escape on a service case discards the name and address being typed, yet the description is still
// sent with its present text, even though it was not changed.
TEST_F(DetailPane, EscapeDropsNameAndAddressButCommitsTheDescription)
{
    QWidget* pane = showRecording(true);
    rename(pane, u"Dropped"_s);
    typeInto(findField(pane, IDS_EMAIL), u"dropped@example.org"_s);
    pressKey(pane, Qt::Key_Escape);
    EXPECT_EQ(std::exchange(general->requests, {}), QStringList{u"description=Broken"_s});

    click(pane, IDS_PL_DETAIL_EDIT_EMAIL);
    // Return sends all three texts, unchanged ones included, in the order description, name, mail.
    pressKey(pane, Qt::Key_Return);
    EXPECT_EQ(general->requests, (QStringList{u"description=Broken"_s, u"name=Old"_s, u"mail=old@example.org"_s}));
}

TEST_F(DetailPane, SavesWhatWasTypedThoughTheCommitResetsTheTextsAndDropsThePane)
{
    QWidget* pane = showRecording(true);
    rename(pane, u"New"_s);
    typeInto(findField(pane, IDS_EMAIL), u"new@example.org"_s);
    // The window owns the pane, so this lets go of it inside the first request,
    // description=Broken. By then the recorder has also announced Old and the old address. Name
    // and mail must therefore be read before the first request goes out, and the commit has to get
    // through without the window's hold on the pane.
    general->didRequest = [this] { windowController->setContentViewController(nullptr); };
    pressKey(pane, Qt::Key_Return);
    EXPECT_EQ(general->requests, (QStringList{u"description=Broken"_s, u"name=New"_s, u"mail=new@example.org"_s}));
}

TEST_F(DetailPane, DescriptionBreaksLinesWithAModifierAndSavesOnReturnOrLeaving)
{
    QWidget* pane = showRecording(true);
    auto* text = find<QPlainTextEdit>(pane);
    typeInto(text, u"a"_s);
    // Three modified Returns add three line breaks and save nothing, so a becomes a followed by
    // three newlines. The plain Return then saves that text without adding a fourth.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        pressKey(text, Qt::Key_Return, modifier);
    pressKey(text, Qt::Key_Return);
    typeInto(text, u"b"_s);
    pressKey(text, Qt::Key_Tab);
    EXPECT_EQ(std::exchange(general->requests, {}), (QStringList{u"description=a\n\n\n"_s, u"description=b"_s}));

    typeInto(text, u"c"_s);
    // The right to edit is lost while c is still unsaved: leaving the field sends nothing, and the
    // next text from the host replaces the typed one.
    general->serviceCaseDescription.isEditable.set(false);
    clickBackground(pane);
    EXPECT_TRUE(general->requests.isEmpty());
    general->serviceCaseDescription.title.set(u"From the host"_s);
    EXPECT_EQ(text->toPlainText(), u"From the host"_s);
}

TEST_F(DetailPane, ToolsMenuIsBuiltAfreshAndOpensTheDialogs)
{
    const sample::Entry computer = entry(u"Backup"_s);
    QWidget* pane = showPane(dataSourceFor(u"Backup"_s));

    const testing::InSequence inOrder;
    EXPECT_CALL(*utils, showAssignComputerWindowWithViewModel(NotNull()));
    EXPECT_CALL(*utils, showShareWindowWithViewModel(NotNull()));
    EXPECT_CALL(*utils, showPropertiesWindowWithViewModel(NotNull()));
    // The first Delete is refused and the entry stays; the second, chosen from the last menu, is
    // confirmed and removes it.
    EXPECT_CALL(*utils, showConfirmDeleteMessage(u"Delete Backup?"_s, u"Delete"_s))
        .WillOnce(Return(false))
        .WillOnce(Return(true));
    for (const QString& title : {u"Assign to my account"_s, u"Share its group"_s, u"Properties"_s, u"Delete"_s})
        chooseTool(pane, title);
    EXPECT_TRUE(entry(u"Backup"_s));

    // Changed between two openings of the menu: the disabled first item shows that the items are
    // made from the entry's state at each opening.
    computer->isAssignedToAccount.set(true);
    OLMenu* menu = dropMenu(find<OLPullDownButton>(pane));
    EXPECT_EQ(menuTitles(*menu),
              (QStringList{u"Assign to my account"_s, u"Delete"_s, u"Share its group"_s, u"Properties"_s}));
    EXPECT_FALSE(menu->items().first()->isEnabled());
    chooseMenuItem(*menu, {u"Delete"_s});
    settle();
    EXPECT_FALSE(entry(u"Backup"_s));
}

TEST_F(DetailPane, InvitesAssignsAndClosesAServiceCase)
{
    const sample::Entry serviceCase = entry(u"Harbour Bakery"_s);
    QWidget* pane = showPane(dataSourceFor(u"Harbour Bakery"_s));

    EXPECT_CALL(*utils, inviteToServiceCaseWithServiceCaseId(serviceCase->serviceCaseId, u"bakery@example.org"_s,
                                                             OLPListServiceCaseTypes::Vantor));
    click(pane, IDS_PL_DETAIL_INVITE);
    EXPECT_CALL(*utils, showAssignServiceCaseWindowWithViewModel(NotNull()));
    click(pane, IDS_PL_DETAIL_CHANGE_ASSIGNEE);
    EXPECT_CALL(*utils, shouldCloseServiceCaseWithServiceCaseName(u"Harbour Bakery"_s)).WillOnce(Return(true));
    click(pane, IDS_PL_DETAIL_CLOSE_CASE);
    EXPECT_FALSE(entry(u"Harbour Bakery"_s));
}

TEST_F(DetailPane, ContactGetsItsPictureAndShowsOnlyAKnownPresence)
{
    auto* picture = find<OLAccountImageView>(showPane(dataSourceFor(u"Wen Zhao"_s)));
    EXPECT_EQ(picture->account().image.width(), 64);
    EXPECT_EQ(picture->account().indicatorColor, Paint(ColorRole::Bad));
    // The contact starts with a dot, so the first value shows that it is removed in the picture
    // already on screen; the other two must not bring it back.
    for (const int type : {0, 1, 5}) {
        entry(u"Wen Zhao"_s)->presence.set(OLPLItemIndicatorType(type));
        EXPECT_FALSE(picture->account().hasIndicator) << type;
    }

    const auto several = sample::itemDataSource(account, {entry(u"Backup"_s), entry(u"Wen Zhao"_s)});
    // Set on purpose: with several items selected no circle appears, even though the source
    // reports a presence.
    several->generalDataSource->indicatorType.set(OLPLItemIndicatorType::Online);
    EXPECT_FALSE(tryFind<OLColoredCircleView>(showPane(several)));
}

TEST_F(DetailPane, GroupCreatesAndSelectsAServiceCaseAfterThePaneHasGone)
{
    struct Outline : OLPLSelectionMediatorDelegate {
        void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& id) override { selected = *id; }
        OLPLItemIdentifier selected;
    };
    const auto outline = std::make_shared<Outline>();
    mediator->delegate = outline;
    // Opens the real dialog and hands it the pane's callback, so the choice made there travels the
    // whole way back. Twice, as the first dialog is cancelled and the second creates a case.
    EXPECT_CALL(*utils, showCreateServiceCaseWindowWithCallback(_)).Times(2).WillRepeatedly([](auto callback) {
        OLViewContainerWindowController::show(make<OLPartnerListServiceCaseViewController>(callback));
    });

    QWidget* pane = showPane(dataSourceFor(u"Servers"_s));
    click(pane, u"Add a service case"_s);
    click(nullptr, IDS_CANCEL);
    EXPECT_TRUE(outline->selected.isEmpty());

    click(pane, u"Add a service case"_s);
    // The pane is released while the dialog is open, so the callback has to create the case and
    // select it without the pane.
    windowController->setContentViewController(nullptr);
    click(nullptr, IDS_SERVICE_CASE_TYPE_VANTOR);
    click(nullptr, IDS_SERVICE_CASE_TYPE_CREATE);
    const sample::Entry created = account->entry(outline->selected);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->isVantorCase);
    EXPECT_EQ(created->group(), entry(u"Servers"_s));
}

TEST_F(DetailPane, ACaseIsForRemoteControlUnlessVantorIsChosen)
{
    using enum OLPListServiceCaseTypes;
    // Each row lists the buttons to press in turn and the types the callback must receive.
    // Choosing Vantor and then remote control ends in RemoteControl alone, because choices replace
    // one another and are reported only by Create; Cancel reports none, so its list is empty.
    const struct {
        QStringList clicks;
        std::vector<OLPListServiceCaseTypes> chosen;
    } cases[] = {
        {{IDS_SERVICE_CASE_TYPE_CREATE}, {RemoteControl}},
        {{IDS_SERVICE_CASE_TYPE_VANTOR, IDS_SERVICE_CASE_TYPE_CREATE}, {Vantor}},
        {{IDS_SERVICE_CASE_TYPE_VANTOR, IDS_SERVICE_CASE_TYPE_REMOTE_CONTROL, IDS_SERVICE_CASE_TYPE_CREATE},
         {RemoteControl}},
        {{IDS_SERVICE_CASE_TYPE_VANTOR, IDS_CANCEL}, {}},
    };
    for (const auto& [clicks, expected] : cases) {
        std::vector<OLPListServiceCaseTypes> chosen;
        OLViewContainerWindowController::show(make<OLPartnerListServiceCaseViewController>(
            [&chosen](OLPListServiceCaseTypes type) { chosen.push_back(type); }));
        settle();
        for (const QString& button : clicks)
            click(nullptr, button);
        EXPECT_EQ(chosen, expected) << clicks.join(u", "_s).toStdString();
        // Create and Cancel both have to close the dialog, or its callback would still refer to
        // chosen after this round has ended.
        EXPECT_FALSE(tryFind<QAbstractButton>(nullptr, IDS_SERVICE_CASE_TYPE_CREATE));
    }
}

TEST_F(DetailPane, GroupButtonsOpenTheirDialogsAndAskBeforeDeleting)
{
    QWidget* pane = showPane(dataSourceFor(u"Servers"_s));
    const testing::InSequence inOrder;
    // Adding a computer, adding a contact and Properties all lead to the same call, hence three
    // times before the share window.
    EXPECT_CALL(*utils, showPropertiesWindowWithViewModel(NotNull())).Times(3);
    EXPECT_CALL(*utils, showShareWindowWithViewModel(NotNull()));
    EXPECT_CALL(*utils, showConfirmDeleteMessage(_, _)).WillOnce(Return(false));
    for (const QString& button : {u"Add a computer"_s, u"Add a contact"_s, u"Properties"_s, u"Share"_s, u"Delete"_s})
        click(pane, button);
    EXPECT_TRUE(entry(u"Servers"_s));
}

TEST_F(DetailPane, GroupsAndInvitationsHaveOnlyTheButtonsThatAreOffered)
{
    EXPECT_EQ(visibleTexts(showPane(dataSourceFor(u"Warehouse"_s))).mid(2), QStringList{u"Properties"_s});
    click(showPane(dataSourceFor(u"lena.fischer@example.org"_s)), u"Withdraw the invitation"_s);
    EXPECT_TRUE(account->entriesOfKind(Kind::ContactInvitation).isEmpty());
}

TEST_F(DetailPane, AttributesFollowTheirViewModelAndCommitOnABackgroundClick)
{
    const auto dataSource = dataSourceFor(u"Reception PC"_s);
    QWidget* pane = showPane(dataSource);
    EXPECT_TRUE(shows(pane, u"Ground floor"_s));
    typeInto(findField(pane, u"Location"_s), u"Room"_s);
    clickBackground(pane);
    EXPECT_EQ(account->attributes().first().name, u"Room"_s);

    // The list changes under a field that is being edited.
    typeInto(findField(pane, u"Room"_s), u"Gone"_s);
    // Takes away the attribute whose field holds the uncommitted Gone; the field must go with it,
    // and the message for an empty list appears.
    account->attributes.set({});
    settle();
    EXPECT_FALSE(tryFind<QLineEdit>(pane));
    EXPECT_TRUE(shows(pane, IDS_NO_PARTNER_ATTRIBUTES_MESSAGE_ADMIN));
    click(pane, IDS_MANAGE_PARTNER_ATTRIBUTES);
    EXPECT_EQ(desktop->openedURLs.size(), 1);

    dataSource->attributesViewModel->isManagePartnerAttributesAllowed.set(false);
    EXPECT_TRUE(shows(pane, IDS_NO_PARTNER_ATTRIBUTES_MESSAGE));
    EXPECT_FALSE(tryFind<QAbstractButton>(pane, IDS_MANAGE_PARTNER_ATTRIBUTES));
}

TEST_F(DetailPane, TicketWindowsKeepThemselvesAndGetStartedOpensThePage)
{
    click(showPane(dataSourceFor(u"Backup"_s, {.hasTickora = false})), IDS_TICKORA_PANE_GET_STARTED);
    EXPECT_EQ(desktop->openedURLs, QList{QUrl(u"https://www.example.com/tickora/"_s)});

    QWidget* pane = showPane(dataSourceFor(u"Backup"_s));
    // The test keeps no reference to this window or to the list opened below, so each has to keep
    // itself alive while it is open.
    click(pane, IDS_TICKORA_PANE_CREATE_TICKET);
    typeInto(findField(nullptr, u"Subject"_s), u"Disk full"_s);
    click(nullptr, IDS_SAVE);
    click(pane, IDS_TICKORA_PANE_SHOW_ALL);
    EXPECT_TRUE(shows(nullptr, u"Disk full"_s));
}

} // namespace

} // namespace ol::test
