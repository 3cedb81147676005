#pragma once

#include "ui_base/OLViewControllerFactory.h"
#include "view_models/dialogs/sign_in/OLAccountLoginViewModel.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLAccountLoginViewControllerFactory {
public:
    virtual ~OLAccountLoginViewControllerFactory() = default;

    /// The content of the sign-in dialog, for an `OLViewContainerWindowController`. It ends that dialog with OK once
    /// the user is signed in. `loginReason` tells the user why they are asked.
    virtual std::shared_ptr<OLViewController>
    newAccountLoginViewControllerWithLoginReason(const std::optional<QString>& loginReason) = 0;
};

class OLAccountLoginViewControllerFactoryImpl final : public OLAccountLoginViewControllerFactory,
                                                      public OLViewControllerFactory {
public:
    /// All views share the one view model, and the newest is its delegate.
    OLAccountLoginViewControllerFactoryImpl(std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel,
                                            OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory);

    std::shared_ptr<OLViewController>
    newAccountLoginViewControllerWithLoginReason(const std::optional<QString>& loginReason) override;
    std::shared_ptr<OLViewController> newViewController() override;

private:
    const std::shared_ptr<OLAccountLoginViewModel> m_accountLoginViewModel;
    const OLConsoleLauncherViewModelFactory m_consoleLauncherViewModelFactory;
};

} // namespace ol
