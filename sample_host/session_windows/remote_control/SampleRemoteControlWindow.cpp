/*
 * Sets up a client window for a sample remote control session, with sample contacts to invite and
 * a question in place of a real login. install() fills in the services and makes this object the
 * login delegate, then gives the window its content with factories for the waiting room and the
 * client view. An invitation can then bring up the ContactPicker, and a login request ends in
 * logInWithReason(), which keeps the answer in isSignedIn.
 */
#include "sample_host/session_windows/remote_control/SampleRemoteControlWindow.h"

#include "core_ui/controllers/OLDialogViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/support/OutsideText.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_windows/remote_control/waiting_room/OLRCWaitingRoomViewControllerFactory.h"
#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

namespace ol::sample {
namespace {

class ContactPicker : public OLDialogViewController {
public:
    explicit ContactPicker(OLInvitationSelectViewControllerFactory::ItemsCallback callback)
        : m_callback(std::move(callback))
    {
        setTitle(u"Invite a contact"_s);
    }

    void closeDialogOK() override
    {
        // Collects the contacts in the order of the rows. If no box is checked, the callback still
        // runs, with an empty list.
        OLPLItems chosen;
        for (const auto& [box, contact] : m_rows) {
            if (box->isChecked())
                chosen.push_back(contact);
        }
        m_callback(chosen);
        OLDialogViewController::closeDialogOK();
    }

private:
    QWidget* loadView() override
    {
        QPushButton* invite = ui::accentButton(u"Invite"_s);
        QPushButton* cancel = ui::button(u"Cancel"_s);
        setDialogButtons(invite, cancel);
        return ui::Page{ui::heading(u"Who should join this session?"_outside),
                        ui::Column{row(u"Tomas Lind"_outside, true), row(u"Priya Nair"_outside, true),
                                   row(u"Jonas Weber"_outside, false)},
                        ui::ButtonRow{cancel, invite}};
    }

    QCheckBox* row(const QString& name, bool isOnline)
    {
        const auto contact = std::make_shared<OLPLItemViewModel>();
        contact->displayName.set(name);
        contact->isOnline.set(isOnline);
        // emplace_back() returns the new pair, so the box is recorded for closeDialogOK() and
        // handed to the layout in one step.
        return m_rows.emplace_back(ui::checkBox(name), contact).first;
    }

    const OLInvitationSelectViewControllerFactory::ItemsCallback m_callback;
    // Pairs each box with its contact. The box pointers do not own anything, and are good only
    // while the dialog's view exists.
    std::vector<std::pair<QCheckBox*, std::shared_ptr<OLPLItemViewModel>>> m_rows;
};

class ContactPickerFactory : public OLInvitationSelectViewControllerFactory {
public:
    using Picker = std::shared_ptr<OLViewController>;

    Picker viewControllerForRemoteControlInvitation(ItemsCallback callback, const Ids&) override
    {
        return make<ContactPicker>(std::move(callback));
    }

    // The sample offers a picker only for remote control; the other kinds of invitation get null.
    Picker viewControllerForCallInvitation(IdsCallback, Callback<void()>, OLPopover*) override { return nullptr; }
    Picker viewControllerForChatInvitation(IdsCallback, const Ids&) override { return nullptr; }
    Picker viewControllerForMeetingInvitation(IdsCallback, Callback<void()>, OLPopover*) override { return nullptr; }
    Picker viewControllerForSendFile(ItemsCallback, int) override { return nullptr; }
};

} // namespace

void SampleRemoteControlWindow::install()
{
    screen->isSignedIn = isSignedIn;
    // The services are filled in before the client factory below receives them.
    services.invitationFactory = std::make_shared<ContactPickerFactory>();
    services.loginMediator = std::make_shared<OLLoginMediatorImpl>();
    services.loginMediator->delegate = weakFrom(this);
    // When the session is left, the window drops its content. The callback is weak, so a session
    // that outlives the window does not reach into it.
    session->didLeave = weakCallback(clientWindow.get(), &OLClientWindow::resetClientWindowContent);

    clientWindow->setClientWindowContentViewModel(
        screen,
        {std::make_shared<OLRCWaitingRoomViewControllerFactory>(screen, nullptr),
         std::make_shared<OLRemoteControlClientViewControllerFactory>(screen, services)},
        OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(screen->leaveSessionViewModelFactory,
                                                                     services.messageBoxFactory));
}

void SampleRemoteControlWindow::logInWithReason(const std::optional<QString>&, OLWindow* targetWindow,
                                                Callback<void(bool)> callback)
{
    // The order of the buttons matters, because the answer below is compared with the first one.
    const OLAlert question{.messageText = u"Sign in to invite your contacts"_s, .buttons = {u"Sign in"_s, u"Cancel"_s}};
    question.beginSheet(targetWindow, weakCallback(this, [this, callback](AlertResult answer) {
                            // Any answer but the first button counts as signed out. The state is
                            // set before the callback, so the caller already finds the new value.
                            isSignedIn.set(answer == AlertResult::FirstButton);
                            callback(isSignedIn());
                        }));
}

} // namespace ol::sample
