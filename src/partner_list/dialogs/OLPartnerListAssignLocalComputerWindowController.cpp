#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"

#include "core_ui/desktop/Desktop.h"
#include "dialogs/sign_in/OLAccountLoginErrorHandler.h"
#include "dialogs/sign_in/OLSSODialogViewController.h"
#include "dialogs/sign_in/SecurityCode.h"
#include "foundation/Addresses.h"
#include "foundation/MainQueue.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindow.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

namespace {

using Controller = OLPartnerListAssignLocalComputerWindowController;

void registerAccount()
{
    Desktop::current().openURL(Addresses::current().registrationPage());
}

void recoverTFACode()
{
    Desktop::current().openURL(Addresses::current().onWebsite(L10nGlobal::IDS_TFA_CHALLENGE_DLG_RECOVERY_LINK));
}

} // namespace

OLPartnerListAssignLocalComputerWindowController::OLPartnerListAssignLocalComputerWindowController(
    std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> dataSource,
    const OLConsoleLauncherViewModelFactory& consoleLauncherViewModelFactory)
    : m_dataSource(std::move(dataSource))
{
    auto consoleLauncher = consoleLauncherViewModelFactory.newConsoleLauncherViewModel();
    if (consoleLauncher && m_dataSource->accountLoginViewModel)
        m_accountLoginErrorHandler = std::make_unique<OLAccountLoginErrorHandler>(std::move(consoleLauncher));
}

OLPartnerListAssignLocalComputerWindowController::~OLPartnerListAssignLocalComputerWindowController() = default;

void Controller::didConstruct()
{
    m_dataSource->tfaChallengeStartedCallback = weakCallback(this, &Controller::tfaChallengeStarted);
    m_dataSource->showSSOLoginCallback = weakCallback(this, &Controller::createSSOLoginViewModel);
    if (m_accountLoginErrorHandler)
        m_dataSource->accountLoginViewModel->delegate = weakFrom(this);
}

QWidget* Controller::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_ASSIGN_LOCAL_TITLE);
    m_view = std::make_unique<ui::OLPartnerListAssignLocalComputerWindow>();
    return m_view->loginViewCrossfader;
}

void Controller::windowDidLoad()
{
    auto& source = *m_dataSource;
    const auto isSignedIn = [&source] { return !source.signedInAccountName().isEmpty(); };

    bindTextOrHide(m_view->message, source.message);
    bindVisible(m_view->signedInAccount, isSignedIn);
    bindText(m_view->accountName, source.signedInAccountName);
    bind(m_view->accountImage, source.signedInAccountName, &OLAccountImageView::setName);
    bindVisible(m_view->otherAccountButton,
                [&source, isSignedIn] { return isSignedIn() && source.accountLoginViewModel; });
    bindVisible(m_view->credentials, [this] { return asksForCredentials(); });
    bindHidden(m_view->registerButton, isSignedIn);
    if (source.accountLoginViewModel)
        bindCredentials(*source.accountLoginViewModel);

    bindVisible(m_view->progress, source.isBusy);
    onClick(m_view->assignButton, &Controller::assignComputer);
    onClick(m_view->registerButton, registerAccount);
    onClick(m_view->otherAccountButton, [this] {
        m_dataSource->useOtherAccount();
        showLoginView(false);
    });
    onClick(m_view->cancelButton, &Controller::closeForUser);

    bindText(m_view->securityCode, m_securityCode);
    bindEnabled(m_view->okTFAButton, [this] { return parseSecurityCode(m_securityCode()).has_value(); });
    onClick(m_view->okTFAButton, &Controller::okTFA);
    onClick(m_view->cancelTFAButton, &Controller::cancelTFA);
    onClick(m_view->recoverButton, recoverTFACode);

    showLoginView(false);
}

// A single sign-on that fails says why in a sheet, and is aborted at once. Closing now would take that sheet away.
void Controller::closeDialogCancel()
{
    if (OLWindow* sheet = isWindowLoaded() ? window()->attachedSheet() : nullptr)
        on(sheet, &OLWindow::didClose, [this] { dispatchAsync(this, [this] { closeDialogCancel(); }); });
    else
        OLDialogWindowController::closeDialogCancel();
}

void Controller::cancelOperation()
{
    if (m_tfaTimeOut.isActive())
        cancelTFA();
    else
        OLDialogWindowController::cancelOperation();
}

/// The data source must not be left waiting for a page that has gone.
void Controller::closeForUser()
{
    if (m_tfaTimeOut.isActive())
        cancelTFA();
    if (m_ssoDialogViewController)
        cancelSSO();
    closeDialogCancel();
}

void Controller::windowWillClose()
{
    m_tfaTimeOut.stop();
}

bool Controller::asksForCredentials() const
{
    return m_dataSource->signedInAccountName().isEmpty() && m_dataSource->accountLoginViewModel;
}

void Controller::bindCredentials(OLAccountLoginViewModel& login)
{
    bindText(m_view->email, login.accountName);
    bindText(m_view->password, {[&login] { return login.password().value_or(QString()); },
                                [&login](const QString& typed) { login.password.request(typed); }});
}

void Controller::showLoginView(bool crossfade)
{
    m_view->loginViewCrossfader->showView(m_view->loginView, crossfade);
    window()->setDefaultButton(m_view->assignButton);
    if (!asksForCredentials())
        window()->makeFirstResponder(m_view->assignButton);
    else
        window()->makeFirstResponder(m_view->email->text().isEmpty() ? m_view->email : m_view->password);
}

void Controller::assignComputer()
{
    if (!m_dataSource->isBusy())
        m_dataSource->requestAssignComputer(weakCallback(this, &Controller::didAssign));
}

void Controller::didAssign(const std::optional<Error>& error)
{
    if (!error) {
        closeDialogOK();
        return;
    }
    if (error->code != OLPartnerListAssignLocalComputerDataSource::silentErrorCode)
        presentError(*error);
    closeDialogCancel();
}

void Controller::handleAccountLoginError(OLAccountLoginError error, const QString& message)
{
    if (m_accountLoginErrorHandler)
        m_accountLoginErrorHandler->handleError(error, message);
}

void Controller::tfaChallengeStarted()
{
    OLWindow* dialog = window();
    m_securityCode.set({});
    m_view->loginViewCrossfader->showView(m_view->tfaView, true);
    dialog->setDefaultButton(m_view->okTFAButton);
    dialog->makeFirstResponder(m_view->securityCode);
    m_tfaTimeOut.start(this, SecurityCodeTimeout, [this] { cancelTFA(); });
}

void Controller::okTFA()
{
    // The page goes first, since the data source may start the next challenge at once.
    m_tfaTimeOut.stop();
    showLoginView(true);
    m_dataSource->acceptTFAChallenge(parseSecurityCode(m_securityCode()).value_or(0));
}

void Controller::cancelTFA()
{
    m_tfaTimeOut.stop();
    showLoginView(true);
    m_dataSource->abortTFAChallenge();
}

void Controller::createSSOLoginViewModel(const std::shared_ptr<OLSSOBrowserViewModel>& viewModel)
{
    if (m_loginSSOViewModel || !viewModel)
        return;

    m_loginSSOViewModel = viewModel;
    viewModel->loginAbortedCallback = weakCallback(this, [this] { closeDialogCancel(); });
    observe(this, viewModel->loginWindowState, [this](BuddyWindowState state) {
        if (state == BuddyWindowState::SingleSignOn)
            showSSOLoginView();
    });
}

void Controller::showSSOLoginView()
{
    window()->setDefaultButton(nullptr);
    const auto page = make<OLSSODialogViewController>(m_loginSSOViewModel, /*showCancelButton=*/true);
    m_view->loginViewCrossfader->showView(page->view(), true);
    m_ssoDialogViewController = page;
    page->loadSSOURL();
}

void Controller::cancelSSO()
{
    m_loginSSOViewModel->cancelSSO();
    deleteSSOLogin();
}

void Controller::deleteSSOLogin()
{
    showLoginView(true);
    m_ssoDialogViewController.reset();
}

OLAssignLocalDeviceWindowControllerFactoryImpl::OLAssignLocalDeviceWindowControllerFactoryImpl(
    OLPartnerListAssignLocalComputerDataSourceFactory viewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
{
}

std::shared_ptr<OLWindowController>
OLAssignLocalDeviceWindowControllerFactoryImpl::newAssignLocalDeviceWindowControllerWithMessage(const QString& message,
                                                                                                bool isMDv2)
{
    auto dataSource = m_viewModelFactory.newAssignLocalComputerDataSourceWithMessage(message, isMDv2);
    return dataSource ? make<Controller>(std::move(dataSource)) : nullptr;
}

} // namespace ol
