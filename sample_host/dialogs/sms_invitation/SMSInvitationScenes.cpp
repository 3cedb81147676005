/*
 * Shows the text message invitation in its various outcomes, along with the popover that promotes
 * it. showInvitation() opens the window with a given number and returns its controller, so a scene
 * can go on to send or to open the list of countries. The sending scenes differ only in the
 * number.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sms_invitation/OLSMSInviteParticipantsWindowController.h"
#include "dialogs/sms_invitation/SMSPromotePopoverViewController.h"
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"

namespace ol::sample {

namespace {

std::shared_ptr<OLSMSInviteParticipantsWindowController> showInvitation(Stage& stage, const QString& number)
{
    const auto viewModel = make<SampleSMSInvitationViewModel>(u"s27-604-318"_s, OLPListServiceCaseTypes::Vantor);
    viewModel->recipientText.set(number);
    // The link in the message carries the session code given above without its hyphens, so the two
    // have to be changed together.
    auto controller = make<OLSMSInviteParticipantsWindowController>(
        viewModel, applicationIcon(),
        u"Your supporter is ready for you. Tap to join:\nhttps://join.example.com/s27604318"_s, messageBoxFactory());
    stage.show(controller);
    // The window settles before the controller is returned, so callers can act on it at once.
    stage.settle();
    return controller;
}

auto sendingTo(const QString& number)
{
    // The number is captured by value, because the function runs long after sendingTo() has
    // returned.
    return [number](Stage& stage) { showInvitation(stage, number)->sendSMSInviteAction(); };
}

// findChild() gives the first button it finds, so this scene depends on the order in which the
// dialog creates its buttons.
void showCountries(Stage& stage)
{
    // The country button comes first.
    showInvitation(stage, u"+44"_s)->window()->findChild<QPushButton*>()->click();
}

void showPromotion(Stage& stage)
{
    QPushButton* anchor = ui::button(u"Invite by text message"_s);
    stage.show(ui::Page{ui::Row{anchor, ui::stretch}}, {560, 160});
    // The popover is placed against the button's right edge, so the page has to be laid out first.
    stage.settle();
    SMSPromotePopoverViewController::newPopover(
        sessionCodeInvitationViewModelFactory().newSessionCodeInvitationViewModel())
        ->showRelativeToRect({}, anchor, Qt::RightEdge);
}

// The number for no_country lacks the leading + and country code, and the one for invalid_number
// stops after four digits. The remaining sending scenes use numbers of full length that differ in
// their last three digits.
const Scenes scenes{
    {u"dialogs/sms_invitation"_s, [](Stage& stage) { showInvitation(stage, u"+447700900123"_s); }},
    {u"dialogs/sms_invitation/countries"_s, showCountries},
    {u"dialogs/sms_invitation/no_country"_s, sendingTo(u"07700900123"_s)},
    {u"dialogs/sms_invitation/invalid_number"_s, sendingTo(u"+4477"_s)},
    {u"dialogs/sms_invitation/failed"_s, sendingTo(u"+447700900000"_s)},
    {u"dialogs/sms_invitation/soft_limit"_s, sendingTo(u"+447700900888"_s)},
    {u"dialogs/sms_invitation/hard_limit"_s, sendingTo(u"+447700900999"_s)},
    {u"dialogs/sms_invitation/promotion"_s, showPromotion},
};

} // namespace

} // namespace ol::sample
