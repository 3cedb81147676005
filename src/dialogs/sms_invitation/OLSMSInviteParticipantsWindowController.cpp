/*
 * Runs the dialog that sends an invitation by text message. What the user types goes through the
 * formatter into the view model's recipientText, and a change there comes back to the field
 * through showRecipient. Sending checks the field again, marks the send as running and leaves the
 * rest to sendDidEnd, which either connects and ends the dialog or shows a message box. The
 * recoveries offered there can call back into sendSMSInviteAction and finishInvitation.
 */
#include "dialogs/sms_invitation/OLSMSInviteParticipantsWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sms_invitation/SMSInvitationRecovery.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct OLSMSInviteParticipantsWindow {
    static constexpr int width = 440;
    static constexpr int countryButtonWidth = 112;

    OLImageView* logo = imageView(Metric::DialogIcon);
    QPushButton* countryCodeButton = withWidth(named(button(), IDS_SEND_SMS_COUNTRY), countryButtonWidth);
    QLineEdit* phoneNumberTextField = textField(IDS_SEND_SMS_PHONE_NUMBER);
    QLabel* complaint = errorText();
    QLabel* message = selectable(paragraph());
    OLSpinner* progress = spinner();
    QPushButton* cancelButton = button(IDS_CANCEL);
    QPushButton* sendButton = accentButton(IDS_SEND);

    // Members are initialised in the order of their declaration, so this has to stay below the
    // widgets that it lays out.
    QWidget* root = Page{
        Row{logo, grow(Column{title(IDS_SEND_SMS_TITLE), note(IDS_SEND_SMS_HINT)}.gap(Gap::Tiny))}.gap(Gap::Large),
        Form{{IDS_SEND_SMS_MESSAGE, Card{message}.margins(Gap::Medium)}},
        Column{caption(IDS_SEND_SMS_PHONE_NUMBER), Row{countryCodeButton, phoneNumberTextField}, complaint}.gap(
            Gap::Tiny),
        ButtonRow{progress, cancelButton, sendButton},
    };
};

} // namespace ui

OLSMSInviteParticipantsWindowController::OLSMSInviteParticipantsWindowController(
    std::shared_ptr<OLSMSInvitationViewModel> smsInvitationViewModel, QIcon logo, QString messageText,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, Callback<void()> closeWindowCallback)
    : m_smsInvitationViewModel(std::move(smsInvitationViewModel))
    , m_logo(std::move(logo))
    , m_messageText(std::move(messageText))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_closeWindowCallback(std::move(closeWindowCallback))
{
}

// Defined here, where the window struct is complete, since the unique_ptr to it has to be able to
// delete it.
OLSMSInviteParticipantsWindowController::~OLSMSInviteParticipantsWindowController() = default;

QWidget* OLSMSInviteParticipantsWindowController::loadWindow()
{
    window()->setTitle(IDS_SEND_SMS_TITLE);
    window()->setContentWidth(ui::OLSMSInviteParticipantsWindow::width);
    m_view = std::make_unique<ui::OLSMSInviteParticipantsWindow>();
    return m_view->root;
}

void OLSMSInviteParticipantsWindowController::windowDidLoad()
{
    using Self = OLSMSInviteParticipantsWindowController;
    auto& model = *m_smsInvitationViewModel;

    m_view->logo->setIcon(m_logo);
    m_view->logo->setHidden(m_logo.isNull());
    m_view->message->setText(m_messageText);

    Theme::setShowsChevron(m_view->countryCodeButton, true);
    // GB and +44 give "GB +44". Trimming drops the stray space if either is empty; if both are,
    // the button says what it is for.
    bindText(m_view->countryCodeButton, [&model] {
        const QString country = (model.countryIsoCode.get() + u' ' + model.countryCode.get()).trimmed();
        return country.isEmpty() ? QString(IDS_SEND_SMS_COUNTRY) : country;
    });
    onClick(m_view->countryCodeButton, &Self::chooseCountryCode);

    observe(this, model.recipientText, &Self::showRecipient);
    // QLineEdit emits textEdited for typing but not for setText, so what showRecipient writes is
    // not sent back to the model.
    on(m_view->phoneNumberTextField, &QLineEdit::textEdited, &Self::phoneNumberWasEdited);
    on(m_view->phoneNumberTextField, &QLineEdit::editingFinished, &Self::phoneNumberDidEndEditing);
    window()->makeFirstResponder(m_view->phoneNumberTextField);

    bindVisible(m_view->progress, m_isSending);
    bindEnabled(m_view->sendButton, [this, &model] { return model.sendEnabled.get() && !m_isSending.get(); });
    onClick(m_view->sendButton, &Self::sendSMSInviteAction);
    window()->setDefaultButton(m_view->sendButton);
    // The send button is left out, since pressing it must not end the dialog. finishInvitation
    // does that once the outcome is known.
    setDialogButtons(nullptr, m_view->cancelButton);
}

OLSMSInviteParticipantsPhoneNumberFormatter OLSMSInviteParticipantsWindowController::formatter() const
{
    // Built anew for each use, so that it works with the prefixes that the model has now.
    return OLSMSInviteParticipantsPhoneNumberFormatter(m_smsInvitationViewModel->countryCodes.get());
}

void OLSMSInviteParticipantsWindowController::showRecipient(const QString& number)
{
    // While the user types, the model's change arrives here as an echo. Leaving the field alone
    // then keeps the cursor and the user's own spacing. A field with an invalid text never equals
    // the number, so it is overwritten.
    if (formatter().getObjectValue(m_view->phoneNumberTextField->text()) == number)
        return;
    m_view->phoneNumberTextField->setText(formatter().stringForObjectValue(number));
    m_view->complaint->clear();
}

// Written at once, since whether the send button is enabled may hang on it.
void OLSMSInviteParticipantsWindowController::phoneNumberWasEdited(const QString& text)
{
    m_view->complaint->clear();
    // An invalid text leaves the model with the last number that passed.
    if (const auto number = formatter().getObjectValue(text))
        m_smsInvitationViewModel->recipientText.request(*number);
}

void OLSMSInviteParticipantsWindowController::phoneNumberDidEndEditing()
{
    // Spacing waits until editing ends: with the prefix +44, +4420 then becomes +44 20. An invalid
    // text stays as typed, for the user to correct.
    if (const auto number = formatter().getObjectValue(m_view->phoneNumberTextField->text()))
        m_view->phoneNumberTextField->setText(
            formatter().stringForObjectValue(m_smsInvitationViewModel->recipientText.get()));
    else
        m_view->complaint->setText(number.error());
}

void OLSMSInviteParticipantsWindowController::chooseCountryCode()
{
    m_countryCodePicker.showCountries(m_smsInvitationViewModel->countries.get(), m_view->countryCodeButton,
                                      weakCallback(this, [this](const OLCountryCodePickerItem& country) {
                                          m_smsInvitationViewModel->updateCountryCodeWithCountry(country);
                                          window()->makeFirstResponder(m_view->phoneNumberTextField);
                                      }));
}

void OLSMSInviteParticipantsWindowController::sendSMSInviteAction()
{
    // The empty text needs its own test, since the formatter accepts it as unfinished.
    if (!m_view || m_view->phoneNumberTextField->text().isEmpty())
        return;

    if (const auto number = formatter().getObjectValue(m_view->phoneNumberTextField->text()); !number) {
        m_view->complaint->setText(number.error());
        window()->makeFirstResponder(m_view->phoneNumberTextField);
        return;
    }
    // Set before the call: if the callback ran at once, setting it afterwards would undo its false
    // and leave the send button disabled. The number is not passed along, as the edits have
    // already given it to the model.
    m_isSending.set(true);
    m_smsInvitationViewModel->sendInvite(m_messageText,
                                         weakCallback(this, &OLSMSInviteParticipantsWindowController::sendDidEnd));
}

void OLSMSInviteParticipantsWindowController::sendDidEnd(const OLSMSInvitationViewModel::SendResult& result)
{
    // Cleared whatever the outcome, and before the message box opens, so that a retry from there
    // starts with an idle dialog.
    m_isSending.set(false);
    if (result) {
        m_smsInvitationViewModel->connectToSession();
        finishInvitation();
        return;
    }

    const auto box = m_messageBoxFactory->newMessageBoxWithError(
        recoverableError(result.error(), m_smsInvitationViewModel, weakFrom(this)));
    box->setImage(m_logo);
    box->showMessageBoxAsSheet(isWindowVisible() ? window() : nullptr);
}

// Reached after a successful send, and from the recoveries for both limits.
void OLSMSInviteParticipantsWindowController::finishInvitation()
{
    closeDialogOK();
    m_closeWindowCallback();
}

} // namespace ol
