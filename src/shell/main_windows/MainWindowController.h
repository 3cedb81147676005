#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "view_models/shell/main_windows/OLMainWindowVisibilityViewModel.h"

#include <memory>

namespace ol {

/// What the main window of every edition does: it shows the main menu, and comes and goes as the host asks.
/// A subclass that overrides `didConstruct` or `windowDidLoad` calls this class's too.
class MainWindowController : public OLWindowController, public OLMainWindowVisibilityDelegate {
public:
    void miniaturizeMainWindow() override;
    void deminiaturizeMainWindow() override;
    void showMainWindow() override;
    void showRunningAlertForApp(const QString& applicationName) override;

protected:
    explicit MainWindowController(std::shared_ptr<OLMainWindowVisibilityViewModel> visibilityViewModel);

    void didConstruct() override;
    void windowDidLoad() override;

private:
    const std::shared_ptr<OLMainWindowVisibilityViewModel> m_visibilityViewModel;
};

} // namespace ol
