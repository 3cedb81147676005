#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "ui_base/OLAssignLocalDeviceWindowControllerFactory.h"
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
class OLPartnerListAssignLocalComputerWindowController : public OLDialogWindowController {
public:
    /// The data source must not be null. Without a console launcher the dialog does not report sign-in errors.
    explicit OLPartnerListAssignLocalComputerWindowController(
        std::shared_ptr<OLPartnerListAssignLocalComputerDataSource> dataSource,
        OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory = {});
    ~OLPartnerListAssignLocalComputerWindowController() override;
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
