/*
 * Drives the pickers for invitations, machines and groups with clicks and keys and checks which
 * choices reach the callbacks. Factory pickers hand their account ids to invite, while those from
 * newPicker() only count in finishes. Pickers opened with show() leave the test running; the
 * others block, so the input for them is handed to whileBlocked() before the blocking call.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "partner_list/dialogs/OLInvitationPLSelectViewControllerFactory.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "tests/partner_list/dialogs/PartnerDialogTest.h"

namespace ol::test {
namespace {

using namespace L10nGlobal;
using testing::ElementsAre;
using Ids = OLInvitationSelectViewControllerFactory::Ids;

class PickersTest : public PartnerDialogTest {
protected:
    static void show(const std::shared_ptr<OLViewController>& picker)
    {
        OLViewContainerWindowController::show(picker);
        settle();
    }

    // The selection limit is set on the view model before the controller is built around it.
    std::shared_ptr<OLPartnerListSelectWithTitleViewController> newPicker(quint64 limit)
    {
        const auto viewModel = sample::selectViewModel(account, {}, [this](const OLPLItems&) { ++finishes; });
        viewModel->validSelectionLimit = limit;
        return make<OLPartnerListSelectWithTitleViewController>(viewModel, nullptr, u"Choose"_s, false);
    }

    const std::shared_ptr<OLInvitationSelectViewControllerFactory> pickers =
        sample::invitationSelectViewControllerFactory(account);
    int finishes = 0;
    Ids invited;
    // Keeps only the first of the three id lists, which is where the chosen accounts arrive in
    // these tests.
    const OLInvitationSelectViewControllerFactory::IdsCallback invite = [this](const Ids& accounts, const Ids&,
                                                                               const Ids&) {
        EXPECT_FALSE(dialog()) << "The picker closes first";
        invited = accounts;
    };
};

TEST_F(PickersTest, OKFollowsTheSelectionThroughASearch)
{
    // The id passed here is left out of the picker's rows, as for somebody who already takes part
    // in the chat.
    show(pickers->viewControllerForChatInvitation(invite, {account->entryNamed(u"Tomas Lind"_s)->accountId}));
    EXPECT_FALSE(rows().contains(u"Tomas Lind"_s));
    EXPECT_FALSE(findButton(dialog(), IDS_OK)->isEnabled());
    EXPECT_FALSE(shows(dialog(), IDS_PLSELECT_INVITE_BY_MAIL));

    pick(u"Ines Duarte"_s);
    EXPECT_TRUE(findButton(dialog(), IDS_OK)->isEnabled());
    // Ines Duarte does not match the search, so her selection no longer counts and OK goes off
    // again.
    typeInto(findField(dialog(), IDS_SEARCH), u"wen"_s);
    EXPECT_FALSE(findButton(dialog(), IDS_OK)->isEnabled());

    // The double click selects the row but must not send the invitation; that takes the Return
    // key. The assertion stops the test here because outline() needs an open dialog.
    doubleClickAt(outline()->viewport(), centerOfRow(u"Wen Zhao"_s));
    ASSERT_TRUE(dialog());
    pressKey(outline(), Qt::Key_Return);
    EXPECT_THAT(invited, ElementsAre(account->entryNamed(u"Wen Zhao"_s)->accountId));
}

TEST_F(PickersTest, ACallTakesTwentyFour)
{
    // Fills up to 25 contacts, one more than a call takes, so that selecting everything reports an
    // excess of 1. The equal names do no harm, as no trainee is looked up by name.
    while (account->entriesOfKind(Kind::Contact).size() < 25)
        account->add(Kind::Contact, u"Trainee"_s, account->entryNamed(u"Colleagues"_s));
    show(pickers->viewControllerForCallInvitation(invite, {}, nullptr));
    pressKey(outline(), Qt::Key_A, Qt::ControlModifier);
    click(dialog(), IDS_OK);
    EXPECT_EQ(shownBox().message, IDS_VIDEO_CALL_SELECTION_LIMIT_EXCEEDED_TEXT_P1(1));
    shownBox().pressDefault();
    EXPECT_TRUE(invited.isEmpty());

    // The picker is still open with its selection after the box, and this Ctrl-click takes one
    // contact out: 25 - 1 = 24, just within the limit.
    pick(u"Ines Duarte"_s, Qt::ControlModifier);
    click(dialog(), IDS_OK);
    EXPECT_EQ(invited.size(), 24);
}

TEST_F(PickersTest, TheLimitCountsOnlyWithACallbackAndItsBoxSitsOnAModalPicker)
{
    // With a limit of 0, the two rows picked below are an excess of 2.
    const auto picker = newPicker(0);
    picker->setInvalidSelectionCallback([this](quint64 excess) { utils->showSelectionLimitExceededMessage(excess); });
    whileBlocked([&] {
        // Held in a variable so that the box's parent can be compared with the picker while the
        // box is up.
        OLWindow* window = dialog();
        pick(u"Backup"_s);
        pick(u"Mail relay"_s, Qt::ControlModifier);
        click(window, IDS_OK);
        EXPECT_EQ(shownBox().message, IDS_SELECTION_LIMIT_EXCEEDED_TEXT_P1(2));
        EXPECT_EQ(shownBox().sheetParent, window);
        shownBox().pressDefault();
        EXPECT_EQ(finishes, 0);

        // The limit is still 0 and both rows are still selected, yet without the callback OK goes
        // through and finishes once.
        picker->setInvalidSelectionCallback({});
        click(window, IDS_OK);
    });
    EXPECT_EQ(make<OLViewContainerWindowController>(picker)->runModal(), DialogResult::OK);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PickersTest, TheSingleCancelButtonIgnoresTheSelection)
{
    const auto picker = newPicker(1);
    picker->okButtonAsSingleCancelButton.set(true);
    show(picker);
    pick(u"Backup"_s);
    // The Ctrl-click deselects the row again, so the button is pressed with nothing selected.
    pick(u"Backup"_s, Qt::ControlModifier);
    EXPECT_EQ(visibleTexts(dialog()).count(QString(IDS_CANCEL)), 1);
    click(dialog(), IDS_CANCEL);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(finishes, 0);
}

TEST_F(PickersTest, TheMeetingPickerFindsNearbyDevicesAndInvitesByMail)
{
    int mails = 0;
    show(pickers->viewControllerForMeetingInvitation(
        invite, [&] { ++mails; }, nullptr));
    // The device appears only once discovery has been asked for, and the button for it then goes
    // away.
    EXPECT_FALSE(rows().contains(u"Spare laptop"_s));
    click(dialog(), IDS_PLSELECT_DISCOVER);
    EXPECT_TRUE(rows().contains(u"Spare laptop"_s));
    EXPECT_FALSE(shows(dialog(), IDS_PLSELECT_DISCOVER));

    pick(u"Ines Duarte"_s);
    // Inviting by mail closes the picker and leaves invite uncalled, although a contact is
    // selected.
    click(dialog(), IDS_PLSELECT_INVITE_BY_MAIL);
    EXPECT_EQ(mails, 1);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(invited.isEmpty());
}

TEST_F(PickersTest, ThereIsNoPickerWithoutAViewModel)
{
    // Without a view model the factory returns null for both kinds of invitation.
    OLInvitationPLSelectViewControllerFactory refusing(nullptr, nullptr, {});
    EXPECT_FALSE(refusing.viewControllerForRemoteControlInvitation({}, {}));
    EXPECT_FALSE(refusing.viewControllerForCallInvitation({}, {}, nullptr));
}

TEST_F(PickersTest, ADoubleClickChoosesAComputerButNotAGroup)
{
    QStringList chosen;
    // Both dialogs append to the same list, so the final check covers their order too.
    const auto record = [&](const sample::Entry& entry) { chosen.append(entry->name()); };

    whileBlocked([] { doubleClickAt(outline()->viewport(), centerOfRow(u"Ines’s laptop"_s)); });
    utils->showSelectMachineDialogWithSelectViewModel(
        sample::machineSelectViewModel(account->entryNamed(u"Ines Duarte"_s), record), u"Ines Duarte"_s);

    whileBlocked([] {
        // A group is not chosen by the double click: the dialog stays open for the next pick, and
        // only the button confirms. Otherwise Colleagues would show up in chosen.
        doubleClickAt(outline()->viewport(), centerOfRow(u"Colleagues"_s));
        pick(u"Servers"_s);
        click(dialog(), IDS_MOVE);
    });
    utils->showSelectGroupDialogWithSelectViewModel(sample::groupSelectViewModel(account, record));
    EXPECT_THAT(chosen, ElementsAre(u"Ines’s laptop"_s, u"Servers"_s));
}

} // namespace
} // namespace ol::test
