#pragma once

#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/file_transfer/SampleFiletransferModule.h"
#include "sample_host/session_windows/remote_support/SampleScreenModule.h"
#include "session_windows/remote_support/OLRSContentController.h"
#include "view_models/session_windows/remote_support/OLRSWindowViewModel.h"

#include <memory>

namespace ol::sample {

/// Support for a partner's computer: three local pages, remote control, and a chat in which the partner answers.
/// Create it with `make()`.
class SampleSupportWindow : public Object, public OLRSWindowViewModel {
public:
    /// Closing the window leaves `connection`.
    explicit SampleSupportWindow(std::shared_ptr<SampleSession> connection);

    void reportVoipPreferenceClicked() override;

    const std::shared_ptr<SampleSession> session;
    const std::shared_ptr<SampleScreenModule> screenModule;
    const std::shared_ptr<SampleFiletransferModule> fileTransferModule;

    /// What the page's button does. At first it asks the screen module.
    Callback<void()> startRemoteControl;

protected:
    void didConstruct() override;
};

/// The sample's message boxes, client windows, account pictures, feedback and touch bar.
RemoteSupportServices remoteSupportServices();

} // namespace ol::sample
