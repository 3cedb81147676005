#pragma once

#include "foundation/Object.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <memory>

namespace ol {

class OLMenu;

/// The menu that opens pages of the web console.
class OLPLConsoleMenuViewController : public Object {
public:
    explicit OLPLConsoleMenuViewController(std::shared_ptr<OLConsoleLauncherViewModel> viewModel);

    std::shared_ptr<OLMenu> consoleMenu() const { return m_internalMenu; }

protected:
    void didConstruct() override;

private:
    const std::shared_ptr<OLConsoleLauncherViewModel> m_viewModel;
    std::shared_ptr<OLMenu> m_internalMenu;
};

struct OLPLConsoleMenuViewControllerFactory {
    OLConsoleLauncherViewModelFactory viewModelFactory;

    /// Null without a view model.
    std::shared_ptr<OLPLConsoleMenuViewController> newPLConsoleMenuViewController() const;
};

} // namespace ol
