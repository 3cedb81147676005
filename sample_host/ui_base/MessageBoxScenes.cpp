/*
 * Registers scenes for message boxes, an error and an alert sheet, each showing another mix of
 * title, text and buttons. Most build a box through `newBox` or `newInvitation`, adjust it and
 * show it last. The error goes through `presentError`, and the alert needs a page on the stage to
 * hang from.
 */
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol::sample {
namespace {

using namespace L10nGlobal;

std::shared_ptr<OLMessageBox> newBox(const QString& title, const QString& message)
{
    return messageBoxFactory()->newMessageBoxWithTitle(title, message);
}

// Returns the box without showing it, so that a caller can still add to it, as `showCheckBox`
// does. The timer of 30 seconds is set on the alternate button, which is Cancel here, and not on
// Join.
std::shared_ptr<OLMessageBox> newInvitation(const QString& title, const QString& message, quint64 accountId)
{
    auto box = newBox(title, message);
    box->setDefaultButtonTitle(IDS_JOIN);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    box->setAccountId(accountId);
    box->setShouldLoadAccountImage(true);
    box->setTimerButton(MessageBoxResult::Alternate);
    box->setTimerSeconds(30);
    return box;
}

void showInvitation(Stage&)
{
    newInvitation(u"Tomas Lind invites you"_s, u"Tomas Lind would like you to join a remote-control session."_outside,
                  7)
        ->showMessageBox();
}

void showCheckBox(Stage&)
{
    // Account 8 looks unlike account 7 of the other invitation: the ground has index 8 % 7 = 1
    // instead of 0, and the even number brings long hair.
    const auto box = newInvitation(u"Mara Okafor is calling"_s,
                                   u"Mara Okafor would like to start a video call with you."_outside, 8);
    box->setAdditionalCheckButtonTitle(u"Share my video"_s);
    box->setAdditionalCheckButtonState(true);
    box->showMessageBox();
}

void showFourButtons(Stage&)
{
    const auto box = newBox(u"The file is already there"_s,
                            u"“Quarterly report.pdf” exists in Documents. Replacing it cannot be undone."_s);
    // Skip is the default, so neither of the two buttons that replace a file is.
    box->setDefaultButtonTitleType(ButtonTitleType::Skip);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    box->setOtherButtonTitleType(ButtonTitleType::Replace);
    box->setMiscellaneousButtonTitleType(ButtonTitleType::ReplaceAll);
    box->showMessageBox();
}

void showUntitled(Stage&)
{
    newBox({}, u"The folder could not be created. Check that the disk has room, then try again."_outside)
        ->showMessageBox();
}

void showLongText(Stage&)
{
    // Twelve copies of a paragraph with its blank line, to show how the box copes with more text
    // than usual.
    newBox(u"Message from Tomas Lind"_s,
           u"The server restarts at six tonight. Please save your work and sign out before then.\n\n"_s.repeated(12))
        ->showMessageBox();
}

void showError(Stage&)
{
    presentError({
        .errorDescription = u"Your list could not be loaded"_outside,
        .recoverySuggestion = u"Check your connection to the internet and try again."_outside,
        .recoveryOptions = {IDS_RETRY, IDS_CANCEL},
    });
}

void showAlertSheet(Stage& stage)
{
    // The page goes on the stage before the sheet begins, because the sheet is attached to that
    // page.
    QWidget* page = ui::Page{ui::title(u"Unattended access"_s), ui::checkBox(u"Start with the system"_s), ui::stretch};
    stage.show(page, {640, 400});
    OLAlert{.messageText = u"Stop starting with the system?"_outside, .buttons = {IDS_DISABLE, IDS_CANCEL}}.beginSheet(
        page);
}

const Scenes scenes{
    {u"ui_base/message_box/invitation"_s, showInvitation},
    {u"ui_base/message_box/check_box"_s, showCheckBox},
    {u"ui_base/message_box/four_buttons"_s, showFourButtons},
    {u"ui_base/message_box/untitled"_s, showUntitled},
    {u"ui_base/message_box/long_text"_s, showLongText},
    {u"ui_base/alert/error"_s, showError},
    {u"ui_base/alert/sheet"_s, showAlertSheet},
};

} // namespace
} // namespace ol::sample
