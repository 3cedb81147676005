#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

enum class OLConsolePage { ServiceQueue = 1, ManageUsers = 3, Brandforge = 6 };

/// Where in the user interface a console page was asked for.
enum class OLConsoleOrigin { PartnerList = 1 };

/// Opens pages of the web console in the browser.
class OLConsoleLauncherViewModel {
public:
    virtual ~OLConsoleLauncherViewModel() = default;

    virtual void openConsolePage(OLConsolePage page, OLConsoleOrigin origin) = 0;
    virtual void openForgotPasswordURL() = 0;
    virtual void openTfaRecoveryURL() = 0;
    virtual void openActivateAccountURL() = 0;
};

struct OLConsoleLauncherViewModelFactory {
    Callback<std::shared_ptr<OLConsoleLauncherViewModel>()> newConsoleLauncherViewModel;
};

} // namespace ol
