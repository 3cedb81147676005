#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/sign_in/OLSSOBrowserViewModel.h"

#include <memory>

namespace ol::sample {

class LoopbackServer;

/// An identity provider on loopback, whose page lets the user go on or refuse.
class SampleSSOBrowserViewModel : public Object, public OLSSOBrowserViewModel {
public:
    SampleSSOBrowserViewModel();
    ~SampleSSOBrowserViewModel() override;

    /// Serves the page for `accountName` and enters the single-sign-on state. `completion` runs once.
    void start(const QString& accountName, Callback<void(bool signedIn)> completion);
    void cancelSSO() override;

private:
    void finish(bool signedIn);

    std::unique_ptr<LoopbackServer> m_server;
    Callback<void(bool)> m_completion;
};

} // namespace ol::sample
