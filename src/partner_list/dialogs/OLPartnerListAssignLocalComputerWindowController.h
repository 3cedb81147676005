#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "ui_base/OLAssignLocalDeviceWindowControllerFactory.h"
#include "view_models/dialogs/sign_in/OLAccountLoginViewModel.h"
#include "view_models/partner_list/dialogs/OLPartnerListAssignLocalComputerDataSource.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <memory>

namespace ol {

class OLAccountLoginErrorHandler;
class OLSSODialogViewController;

namespace ui {
struct OLPartnerListAssignLocalComputerWindow;
}

/// Assigns this computer to an account, after a sign-in if need be. It ends with OK only when that has worked.
class OLPartnerListAssignLocalComputerWindowController : public OLDialogWindowController,
                                                         public OLAccountLoginDelegate {
public:
    /// The data source must not be null. Without a console launcher the dialog does not report sign-in errors.
    explicit OLPartnerListAssignLocalComputerWindowController(
        std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> dataSource,
        const OLConsoleLauncherViewModelFactory& consoleLauncherViewModelFactory = {});
    ~OLPartnerListAssignLocalComputerWindowController() override;

    /// Waits until the user has read a sheet that is on the dialog.
    void closeDialogCancel() override;
    void handleAccountLoginError(OLAccountLoginError error, const QString& message) override;

protected:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void cancelOperation() override;
    void closeForUser() override;
    void windowWillClose() override;

private:
    bool asksForCredentials() const;
    void bindCredentials(OLAccountLoginViewModel& login);
    void showLoginView(bool crossfade);
    void assignComputer();
    void didAssign(const std::optional<Error>& error);

    void tfaChallengeStarted();
    void okTFA();
    void cancelTFA();

    void createSSOLoginViewModel(const std::shared_ptr<OLSSOBrowserViewModel>& viewModel);
    void showSSOLoginView();
    void cancelSSO();
    void deleteSSOLogin();

    const std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> m_dataSource;
    std::unique_ptr<OLAccountLoginErrorHandler> m_accountLoginErrorHandler;
    std::unique_ptr<ui::OLPartnerListAssignLocalComputerWindow> m_view;

    Observable<QString> m_securityCode;
    /// Runs for as long as a challenge waits for its code.
    Timer m_tfaTimeOut;
    std::shared_ptr<OLSSOBrowserViewModel> m_loginSSOViewModel;
    std::shared_ptr<OLSSODialogViewController> m_ssoDialogViewController;
};

class OLAssignLocalDeviceWindowControllerFactoryImpl final : public OLAssignLocalDeviceWindowControllerFactory {
public:
    explicit OLAssignLocalDeviceWindowControllerFactoryImpl(
        OLPartnerListAssignLocalComputerDataSourceFactory viewModelFactory);

    /// Null when the host gives no data source.
    std::shared_ptr<OLWindowController> newAssignLocalDeviceWindowControllerWithMessage(const QString& message,
                                                                                        bool isMDv2) override;

private:
    const OLPartnerListAssignLocalComputerDataSourceFactory m_viewModelFactory;
};

} // namespace ol
