/*
 * Shows an invitation for editing and sends it by mail, or passes it on to be sent as a text
 * message. `loadWindow` builds the form, and `windowDidLoad` binds it to the view model and
 * connects the buttons. The mail button sends and then closes the window as OK, while the
 * text-message button only runs the callback.
 */
#include "ui_base/invitation/OLInviteParticipantsWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "ui_base/invitation/InvitationTexts.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

namespace ol {

using namespace L10nGlobal;

// `root` lays out the widgets declared above it, so it has to stay the last member.
struct ui::OLInviteParticipantsWindow {
    QLabel* captionLabel = title();
    QLineEdit* subjectField = textField();
    QPlainTextEdit* textView = withMinimumSize(textArea(), 480, 220);
    QPushButton* smsButton = button(IDS_MAIL_INVITATION_SEND_SMS);
    QPushButton* cancelButton = button(IDS_CANCEL);
    QPushButton* mailButton = accentButton(IDS_MAIL_INVITATION_SEND_MAIL);

    QWidget* root = Page{
        Column{captionLabel, note(IDS_MAIL_INVITATION_HINT)}.gap(Gap::Tiny),
        Form{{IDS_MAIL_INVITATION_SUBJECT, subjectField}, {IDS_MAIL_INVITATION_TEXT, textView}},
        ButtonRow{smsButton, stretch, cancelButton, mailButton},
    };
};

OLInviteParticipantsWindowController::OLInviteParticipantsWindowController(
    std::shared_ptr<OLMailInvitationViewModel> mailInvitationViewModel, SMSInviteCallback smsInviteCallback)
    : m_viewModel(std::move(mailInvitationViewModel))
    , m_smsInviteCallback(std::move(smsInviteCallback))
{
}

// Needs the complete `ui::OLInviteParticipantsWindow`, which the header only declares.
OLInviteParticipantsWindowController::~OLInviteParticipantsWindowController() = default;

QWidget* OLInviteParticipantsWindowController::loadWindow()
{
    m_view = std::make_unique<ui::OLInviteParticipantsWindow>();
    return m_view->root;
}

void OLInviteParticipantsWindowController::windowDidLoad()
{
    bind(window(), m_viewModel->caption, &OLWindow::setTitle);
    bindText(m_view->captionLabel, m_viewModel->caption);
    bindText(m_view->subjectField, m_viewModel->subject);
    bindText(m_view->textView, m_viewModel->text);

    // The handler below calls the callback without a check, so the button must stay hidden when
    // there is none.
    m_view->smsButton->setVisible(static_cast<bool>(m_smsInviteCallback));
    // The callback gets a shared reference to this controller, with which it can reach the window
    // that is still open.
    onClick(m_view->smsButton, [this] { m_smsInviteCallback(sharedFrom(this)); });

    // Sending is not `closeDialogOK`, with which the text-message sheet ends this window too.
    onClick(m_view->mailButton, &OLInviteParticipantsWindowController::sendMail);
    setDialogButtons(nullptr, m_view->cancelButton);
    window()->setDefaultButton(m_view->mailButton);
}

void OLInviteParticipantsWindowController::sendMail()
{
    // No text is passed along: subject and message are the view model's own, bound in
    // `windowDidLoad`.
    m_viewModel->sendMail();
    closeDialogOK();
}

} // namespace ol
