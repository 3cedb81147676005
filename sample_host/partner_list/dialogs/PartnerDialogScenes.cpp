/*
 * Registers named scenes that open the dialogs of the partner list in chosen states, from a plain
 * properties window to a refused form or a sign-in that wants a second step. A scene is a function
 * that gets a Stage. It typically takes the filled sample account, builds a view model for one of
 * its entries and shows it through plUtils() or a window controller. Where a state lies behind a
 * user's action, the scene goes on to press buttons, select rows or send a key in the window that
 * it has just opened.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/Application.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/partner_list/dialogs/SampleAssignLocalComputer.h"
#include "sample_host/partner_list/dialogs/SampleAssignments.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace ol::sample {

namespace {

using Kind = AccountEntry::Kind;
using Open = std::function<void(Stage&)>;
using Pickers = OLInvitationSelectViewControllerFactory;

// Takes the end of the application's window list for the dialog just opened, so call it right
// after opening one. There has to be a window, because last() needs a list that isn't empty.
OLWindow* newestWindow()
{
    return Application::windows().last();
}

// Finds a button by its exact text in the newest window and clicks the first match. It takes the
// same localised constants that the dialogs use for their labels. Without a match it does nothing,
// and the scene shows the dialog as it was.
void press(const QString& title)
{
    for (QPushButton* button : newestWindow()->findChildren<QPushButton*>()) {
        if (button->text() == title)
            return button->click();
    }
}

Open properties(const QString& name)
{
    // The name is captured by value because the caller's string is a temporary that is gone by the
    // time the scene runs. The entry is looked up only then.
    return [name](Stage&) {
        const auto account = SampleAccount::filled();
        plUtils()->showPropertiesWindowWithViewModel(propertiesViewModel(account, account->entryNamed(name)));
    };
}

void addComputer(Stage&)
{
    plUtils()->showPropertiesWindowWithViewModel(newEntryViewModel(SampleAccount::filled(), Kind::Computer));
}

// Saves the form right after it opens, while the identifier is still blank, which gives the scene
// listed as refused.
void addComputerWithoutIdentifier(Stage& stage)
{
    addComputer(stage);
    press(L10nGlobal::IDS_SAVE);
}

void inviteContact(Stage&)
{
    const auto viewModel = newEntryViewModel(SampleAccount::filled(), Kind::Contact);
    // Filled in on the view model before the window opens, so the press on Save below has an
    // address to send the invitation to.
    viewModel->kestridID.set(u"sam.keller@example.org"_s);
    plUtils()->showPropertiesWindowWithViewModel(viewModel);
    press(L10nGlobal::IDS_SAVE);
}

void selectMachine(Stage&)
{
    const Entry contact = SampleAccount::filled()->entryNamed(u"Ines Duarte"_outside);
    plUtils()->showSelectMachineDialogWithSelectViewModel(machineSelectViewModel(contact, {}), contact->name());
}

void selectGroup(Stage&)
{
    plUtils()->showSelectGroupDialogWithSelectViewModel(groupSelectViewModel(SampleAccount::filled(), {}));
}

void selectNearby(Stage&)
{
    // Builds the controller directly instead of going through plUtils(), so the scene sets the
    // button text and starts the discovery itself before the dialog is shown.
    const auto dialog = make<OLPartnerListDiscoverySelectViewController>(
        discoveryViewModelFactory(SampleAccount::filled()).newPLDiscoveryViewModel(),
        std::make_shared<SampleAccountPictureLoaderFactory>(), nullptr);
    dialog->okButtonText.set(L10nGlobal::IDS_ADD);
    dialog->discoverNearbyOrvalink();
    OLViewContainerWindowController::show(dialog);
}

// The invitation scenes differ only in the controller they ask the factory for, so that choice
// comes in as a function. The factory is a temporary that lasts until show() has returned; a
// picker must not keep the reference it gets.
Open invitation(std::function<std::shared_ptr<OLViewController>(Pickers&)> picker)
{
    return [picker = std::move(picker)](Stage&) {
        OLViewContainerWindowController::show(picker(*invitationSelectViewControllerFactory(SampleAccount::filled())));
    };
}

void inviteToFullCall(Stage& stage)
{
    constexpr int guests = 23;
    // Kept in a variable because the added contacts and the picker have to belong to the same
    // account.
    const auto account = SampleAccount::filled();
    // Adds "Trainee 1" to "Trainee 23" to one group, on top of the contacts that are already
    // there.
    for (int number = 1; number <= guests; ++number)
        account->add(Kind::Contact, u"Trainee %1"_s.arg(number), account->entryNamed(u"Colleagues"_outside));

    const auto dialog = OLViewContainerWindowController::show(
        invitationSelectViewControllerFactory(account)->viewControllerForCallInvitation({}, {}, nullptr));
    // selectAll() reaches only the rows that the list has at that moment, so the dialog gets time
    // to fill it first. Accepting with everybody selected then puts more than 22 guests to the
    // dialog at once.
    stage.settle();
    dialog->window()->findChild<QAbstractItemView*>()->selectAll();
    dialog->closeDialogOK();
}

void share(const QString& group)
{
    const auto account = SampleAccount::filled();
    plUtils()->showShareWindowWithViewModel(shareDataSource(account, account->entryNamed(group)));
}

void sharePermissions(Stage& stage)
{
    share(u"Servers"_outside);
    stage.settle();
    // Works on the first row, so the group must have at least one share. The row is selected
    // before the key is sent, so that the key has a row to act on.
    auto* table = newestWindow()->findChild<OLTableView*>();
    table->selectRow(0);
    // sendEvent() delivers at once and doesn't take ownership, so the event can live on the stack.
    // postEvent() would need one from the heap.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, {});
    QApplication::sendEvent(table, &space);
}

void shareAdd(Stage& stage)
{
    share(u"Servers"_outside);
    // Gives the share window time to finish before press() looks for its button.
    stage.settle();
    press(L10nGlobal::IDS_ADD);
}

void assignServiceCase(Stage&)
{
    const auto account = SampleAccount::filled();
    plUtils()->showAssignServiceCaseWindowWithViewModel(
        assignServiceCaseViewModel(account, account->entryNamed(u"Paula Reyes"_outside)));
}

void assignRemote(Stage&)
{
    plUtils()->showAssignComputerWindowWithViewModel(
        assignRemoteComputerDataSource(SampleAccount::filled()->entryNamed(u"Backup"_outside)));
}

// Presses the button with no password typed. Zero characters are fewer than the six that
// SampleAssignRemoteComputer asks for, so it answers with its error message.
void assignRemoteWrongPassword(Stage& stage)
{
    assignRemote(stage);
    press(L10nGlobal::IDS_ASSIGN_BUTTON);
}

// Opens the dialog and returns its data source, so that a scene can go on to drive the sign-in
// behind it. With the default empty name the dialog has to sign in first; with a name it can
// assign the computer without that.
std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> assignLocal(Stage& stage, const QString& signedInAs = {})
{
    auto dataSource =
        assignLocalComputerDataSourceFactory({.signedInAccountName = signedInAs})
            .newAssignLocalComputerDataSourceWithMessage(
                u"Once this computer belongs to your account, you can reach it without a password."_outside, false);
    stage.show(make<OLPartnerListAssignLocalComputerWindowController>(dataSource, consoleLauncherViewModelFactory()));
    return dataSource;
}

Open assignLocalAs(const QString& address)
{
    // Fills in the sign-in behind the dialog and then presses the button, in that order, because
    // the press starts signing in with what is there. The address decides the next step: the
    // two-factor one makes signInDidAdvance() start the challenge, and the single sign-on one
    // makes it show the browser login. The password is just a fresh random text.
    return [address](Stage& stage) {
        const auto login = assignLocal(stage)->accountLoginViewModel;
        login->accountName.set(address);
        login->password.set(QUuid::createUuid().toString());
        press(L10nGlobal::IDS_ASSIGN_BUTTON);
    };
}

void inviteByMail(Stage&)
{
    plUtils()->inviteToServiceCaseWithServiceCaseId(u"s12-345-678"_s, u"paula.reyes@example.org"_s,
                                                    OLPListServiceCaseTypes::RemoteControl);
}

void inviteBySMS(Stage&)
{
    plUtils()->inviteToServiceCaseBySMSWithServiceCaseId(u"s12-345-678"_s, OLPListServiceCaseTypes::Vantor);
}

void confirmDelete(Stage&)
{
    plUtils()->showConfirmDeleteMessage(u"“Mail relay” and its saved password will be gone."_s, L10nGlobal::IDS_DELETE);
}

void confirmCloseCase(Stage&)
{
    plUtils()->shouldCloseServiceCaseWithServiceCaseName(u"Paula Reyes"_outside);
}

// Ties each scene to its path. Calls such as properties(), invitation() and assignLocalAs() do run
// while this table is built, but they only return a function. No account is loaded and no window
// opens until a scene is run with a Stage, so work that needs the application must stay inside
// those functions.
const Scenes scenes{
    {u"partner_list/dialogs/properties/computer"_s, properties(u"Workstation 2"_outside)},
    {u"partner_list/dialogs/properties/contact"_s, properties(u"Ines Duarte"_outside)},
    {u"partner_list/dialogs/properties/group"_s, properties(u"Servers"_outside)},
    {u"partner_list/dialogs/properties/shared_group"_s, properties(u"Warehouse"_outside)},
    {u"partner_list/dialogs/properties/add_computer"_s, addComputer},
    {u"partner_list/dialogs/properties/refused"_s, addComputerWithoutIdentifier},
    {u"partner_list/dialogs/properties/invite_contact"_s, inviteContact},

    {u"partner_list/dialogs/select/machine"_s, selectMachine},
    {u"partner_list/dialogs/select/group"_s, selectGroup},
    {u"partner_list/dialogs/select/nearby"_s, selectNearby},
    {u"partner_list/dialogs/select/call"_s,
     invitation([](Pickers& pickers) { return pickers.viewControllerForCallInvitation({}, {}, nullptr); })},
    {u"partner_list/dialogs/select/call_limit"_s, inviteToFullCall},
    {u"partner_list/dialogs/select/chat"_s,
     invitation([](Pickers& pickers) { return pickers.viewControllerForChatInvitation({}, {}); })},
    {u"partner_list/dialogs/select/meeting"_s, invitation([](Pickers& pickers) {
         return pickers.viewControllerForMeetingInvitation(
             {}, [] {}, nullptr);
     })},
    {u"partner_list/dialogs/select/remote_control"_s,
     invitation([](Pickers& pickers) { return pickers.viewControllerForRemoteControlInvitation({}, {}); })},
    {u"partner_list/dialogs/select/send_files"_s,
     invitation([](Pickers& pickers) { return pickers.viewControllerForSendFile({}, 3); })},

    {u"partner_list/dialogs/share"_s, [](Stage&) { share(u"Servers"_outside); }},
    {u"partner_list/dialogs/share/empty"_s, [](Stage&) { share(u"Front office"_outside); }},
    {u"partner_list/dialogs/share/permissions"_s, sharePermissions},
    {u"partner_list/dialogs/share/add"_s, shareAdd},

    {u"partner_list/dialogs/assign/service_case"_s, assignServiceCase},
    {u"partner_list/dialogs/assign/remote"_s, assignRemote},
    {u"partner_list/dialogs/assign/remote_wrong_password"_s, assignRemoteWrongPassword},
    {u"partner_list/dialogs/assign/local"_s, [](Stage& stage) { assignLocal(stage); }},
    {u"partner_list/dialogs/assign/local_signed_in"_s,
     [](Stage& stage) { assignLocal(stage, SampleAccount::userName); }},
    {u"partner_list/dialogs/assign/local_two_factor"_s, assignLocalAs(LoginAddress::twoFactor)},
    {u"partner_list/dialogs/assign/local_single_sign_on"_s, assignLocalAs(LoginAddress::singleSignOn)},

    {u"partner_list/dialogs/service_case/invite_by_mail"_s, inviteByMail},
    {u"partner_list/dialogs/service_case/invite_by_sms"_s, inviteBySMS},
    {u"partner_list/dialogs/service_case/confirm_close"_s, confirmCloseCase},
    {u"partner_list/dialogs/confirm_delete"_s, confirmDelete},
};

} // namespace

} // namespace ol::sample
