/*
 * Declares a console launcher that opens web pages, and the factory through which others obtain
 * it.
 */
#pragma once

#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

namespace ol::sample {

/// Opens pages under console.example.com.
class SampleConsoleLauncherViewModel : public OLConsoleLauncherViewModel {
public:
    void openConsolePage(OLConsolePage page, OLConsoleOrigin origin) override;
    void openForgotPasswordURL() override;
    void openTfaRecoveryURL() override;
    void openActivateAccountURL() override;
};

// The factory makes a new view model at each call; they share no state.
OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory();

} // namespace ol::sample
