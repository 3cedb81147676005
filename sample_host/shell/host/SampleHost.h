#pragma once

#include "sample_host/dialogs/feedback/SampleFeedback.h"
#include "sample_host/main_window_pages/remote_control/SampleRCIncomingViewModel.h"
#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"
#include "sample_host/os_permissions/SampleOSPermissions.h"
#include "sample_host/shell/host/SampleUpdateViewModel.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/shell/OLUIMainViewModel.h"

#include <QTemporaryDir>

#include <optional>

namespace ol {
class MainUserInterface;
}

namespace ol::sample {

/// The services and view models that the host of every edition has. Create it with `make()`.
class SampleHost : public Object {
public:
    /// Its system has granted every permission, so that nothing opens at start-up.
    SampleHost();

    OLUIMainViewModelFactory uiMainViewModelFactory() const;
    OLOSPermissionsViewModelFactory osPermissionsViewModelFactory() const;
    /// Its user interaction closes the preferences window at teardown.
    std::shared_ptr<OLUserInteractionsFactory> preferencesWindowUserInteractionFactory() const;

    /// Keeps the user interface until the scene ends, forwards the application's events to it, and tears it down.
    void drive(Stage& stage, const std::shared_ptr<MainUserInterface>& userInterface);

    /// Shows a folder with a log file in the file manager.
    void openLogFiles();

    const std::shared_ptr<SampleSettings> settings = make<SampleSettings>();
    const std::shared_ptr<SamplePreferencesMediator> preferencesMediator = make<SamplePreferencesMediator>(settings);
    const std::shared_ptr<SampleGrabbing> grabbingConfiguration = make<SampleGrabbing>();
    const std::shared_ptr<OLMessageBoxFactory> messageBoxFactory = sample::messageBoxFactory();
    const std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory =
        make<SampleAccountPictureLoaderFactory>();
    const std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory =
        sample::feedbackWindowControllerFactory(grabbingConfiguration);
    const std::shared_ptr<SampleSystemPermissions> systemPermissions = make<SampleSystemPermissions>();

    const std::shared_ptr<OLUIMainViewModel> uiMainViewModel = make<OLUIMainViewModel>();
    const std::shared_ptr<SampleUpdateViewModel> updateViewModel = make<SampleUpdateViewModel>();
    const std::shared_ptr<SampleStatusViewModel> statusViewModel = make<SampleStatusViewModel>();
    /// Accepts connections only while the status is online.
    const std::shared_ptr<SampleRCIncomingViewModel> rcViewModel = make<SampleRCIncomingViewModel>(settings);

private:
    void didConstruct() override;

    std::optional<QTemporaryDir> m_logFolder;
};

} // namespace ol::sample
