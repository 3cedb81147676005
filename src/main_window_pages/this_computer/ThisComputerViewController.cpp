#include "main_window_pages/this_computer/ThisComputerViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/MainQueue.h"
#include "foundation/OrDash.h"
#include "main_window_pages/this_computer/ThisComputerTexts.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowUnattendedAccessViewModel.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct ThisComputerView {
    QLabel* identifier = figure();
    QLabel* password = figure();
    QToolButton* refreshButton = iconButton(u"refresh"_s, IDS_NEW_PASSWORD);
    QCheckBox* startWithSystem = checkBox(IDS_UNATTENDED_START_WITH_SYSTEM);
    QCheckBox* easyAccess = checkBox();

    QWidget* credentials = Form{
        {IDS_YOUR_ID, identifier},
        {IDS_PASSWORD, Row{password, centered(refreshButton), stretch}},
    };
    QWidget* root =
        Card{
            Column{heading(IDS_THIS_COMPUTER_HEADING), note(IDS_THIS_COMPUTER_HINT)},
            credentials,
            separator(),
            Column{heading(IDS_UNATTENDED_HEADING), startWithSystem, easyAccess},
        }
            .gap(Gap::Large);
};

} // namespace ui

namespace {

/// A check box cannot elide, so a long name must not get into it.
constexpr int WidestAccountName = 150;

} // namespace

ThisComputerViewController::ThisComputerViewController(
    std::shared_ptr<OLMainWindowRCIncomingViewModel> rcIncomingViewModel,
    std::shared_ptr<OLMainWindowUnattendedAccessViewModel> unattendedAccessViewModel)
    : m_incoming(std::move(rcIncomingViewModel))
    , m_options(std::move(unattendedAccessViewModel))
{
}

ThisComputerViewController::~ThisComputerViewController() = default;

QWidget* ThisComputerViewController::loadView()
{
    m_view = std::make_unique<ui::ThisComputerView>();
    return m_view->root;
}

void ThisComputerViewController::viewDidLoad()
{
    bindText(m_view->identifier, [this] { return orDash(m_incoming->orvalinkId()); });
    bindText(m_view->password, [this] { return orDash(m_incoming->orvalinkPassword()); });
    bindEnabled(m_view->credentials, m_incoming->rcIncomingConnectionControlsEnabled);
    bindEnabled(m_view->refreshButton, m_incoming->hasDynamicPassword);
    bindVisible(m_view->refreshButton, m_incoming->showCreateNewRandomPassword);
    onClick(m_view->refreshButton, [this] { m_incoming->createNewRandomPassword(); });

    bindOption(m_view->startWithSystem, m_options->startOnSystemState, &ThisComputerViewController::startWithSystem);
    bindEnabled(m_view->startWithSystem, m_options->isModificationPermitted);

    bindOption(m_view->easyAccess, m_options->easyAccessState, &ThisComputerViewController::easyAccess);
    bindText(m_view->easyAccess, [this] { return grantEasyAccessTitle(); });
    bindVisible(m_view->easyAccess, m_options->easyAccessEnabled);
    bindEnabled(m_view->easyAccess, [this] {
        return m_options->isModificationPermitted() && m_options->canChangeEasyAccess()
               && (m_options->assignAccountState() || m_options->assignAccountEnabled());
    });
}

/// The box shows the model's state whatever is clicked; the action decides, once the click is over.
void ThisComputerViewController::bindOption(QAbstractButton* box, const Observable<bool>& state,
                                            void (ThisComputerViewController::*action)())
{
    bindChecked(box, {state, [this, action](bool) { dispatchAsync(std::bind_front(action, sharedFrom(this))); }});
}

QString ThisComputerViewController::grantEasyAccessTitle() const
{
    if (!m_options->easyAccessState())
        return IDS_GRANT_EASY_ACCESS;

    if (const QString name = m_options->assignedAccountName(); !name.isEmpty()) {
        const QFontMetrics metrics = m_view->easyAccess->fontMetrics();
        return IDS_EASYACCESS_GRANTED_FOR_ACCOUNT_P1(metrics.elidedText(name, Qt::ElideRight, WidestAccountName));
    }

    const int managers = m_options->easyAccessManagerCount();
    if (managers == 0)
        return IDS_GRANT_EASY_ACCESS;
    if (managers < 2)
        return IDS_EASYACCESS_GRANTED_FOR_MANAGERS;
    return IDS_EASYACCESS_GRANTED_FOR_MANAGERS_P1(managers);
}

void ThisComputerViewController::startWithSystem()
{
    const bool wasOn = m_options->startOnSystemState();
    m_options->startOnSystemState.request(true);
    if (!wasOn) {
        m_options->enableStartWithSystem();
        return;
    }
    confirmTurningOff({.messageText = IDS_DISABLE_START_WITH_SYSTEM,
                       .informativeText = IDS_DISABLE_START_WITH_SYSTEM_DETAIL,
                       .buttons = {IDS_DISABLE, IDS_CANCEL}},
                      &Options::startOnSystemState, &Options::disableStartWithSystem);
}

void ThisComputerViewController::easyAccess()
{
    const bool wasOn = m_options->easyAccessState();
    m_options->easyAccessState.request(wasOn);
    if (wasOn) {
        confirmTurningOff({.messageText = IDS_EASY_ACCESS_REVOKE,
                           .informativeText = IDS_EASY_ACCESS_REVOKE_DETAIL,
                           .buttons = {IDS_REMOVE, IDS_CANCEL}},
                          &Options::easyAccessState, &Options::disableEasyAccess);
    } else if (m_options->assignAccountState()) {
        m_options->enableEasyAccess();
    } else {
        assignThisComputer();
    }
}

void ThisComputerViewController::assignThisComputer()
{
    OLWindow* host = window();
    if (!host)
        return;

    const auto dialog =
        OLAssignLocalDeviceWindowControllerFactoryImpl(m_options->assignLocalViewModelFactory)
            .newAssignLocalDeviceWindowControllerWithMessage(IDS_MANAGED_DEVICE_ADD_DIALOG_SECURITY_DESCRIPTION, false);
    if (!dialog)
        return;

    host->olBeginSheet(dialog, [weakOptions = std::weak_ptr(m_options)](DialogResult result) {
        const auto options = weakOptions.lock();
        if (!options)
            return;
        if (result == DialogResult::OK)
            options->enableEasyAccess();
        else
            options->easyAccessState.request(false);
    });
}

void ThisComputerViewController::confirmTurningOff(const OLAlert& question, Observable<bool> Options::*state,
                                                   void (Options::*disable)())
{
    if (!window())
        return;

    question.beginSheet(view(), [weakOptions = std::weak_ptr(m_options), state, disable](AlertResult answer) {
        const auto options = weakOptions.lock();
        if (options && answer == AlertResult::FirstButton)
            std::invoke(disable, options);
        else if (options && answer == AlertResult::SecondButton)
            std::invoke(state, options).request(true);
    });
}

} // namespace ol
