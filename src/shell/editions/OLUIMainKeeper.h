#pragma once

#include "shell/editions/MainUserInterface.h"

namespace ol {

class MainWindowMenuViewControllerFactory;

/// The main user interface of Keeper, which lives in its status item.
class OLUIMainKeeper final : public MainUserInterface {
public:
    OLUIMainKeeper(Dependencies dependencies,
                   std::shared_ptr<MainWindowMenuViewControllerFactory> mainMenuViewControllerFactory);

    /// Makes the window without showing it, installs the menu and the status item, and starts the user interactions.
    void activate();

    /// Only the status item counts here.
    void checkLegality(const Callback<void(bool)>& responseCallback) override;

private:
    const std::shared_ptr<MainWindowMenuViewControllerFactory> m_mainMenuViewControllerFactory;
};

} // namespace ol
