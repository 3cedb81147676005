#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"

namespace ol {

namespace ui {
struct OLOSPermissionsWindow;
}

/// Lists the system's permissions and helps to grant them. It keeps itself alive while it is open,
/// and meanwhile follows what the user changes in the system's settings.
class OLOSPermissionsWindowController : public OLWindowController {
public:
    static constexpr std::chrono::seconds refreshInterval{2};

    explicit OLOSPermissionsWindowController(std::shared_ptr<OLOSPermissionsViewModel> viewModel);
    ~OLOSPermissionsWindowController() override;

    void showWindow() override;

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override;
    void cancelOperation() override;

private:
    void refresh();
    void showRows();
    void addRow(OLOSPermissionKind kind);
    void resolve(OLOSPermissionKind kind);
    OLOSPermissionStatus statusOf(OLOSPermissionKind kind) const;
    QString summary() const;

    const std::shared_ptr<OLOSPermissionsViewModel> m_viewModel;
    std::unique_ptr<ui::OLOSPermissionsWindow> m_view;
    QList<OLOSPermissionKind> m_shownKinds;
    Observable<bool> m_hasAnswer;
    Timer m_refreshTimer;
};

class OLOSPermissionsWindowControllerFactory {
public:
    virtual ~OLOSPermissionsWindowControllerFactory() = default;

    /// Null without a view model. Hold the controller until it is shown; from then on it holds itself.
    virtual std::shared_ptr<OLWindowController>
    newWindowControllerWithViewModel(std::shared_ptr<OLOSPermissionsViewModel> viewModel) = 0;
};

class OLOSPermissionsWindowControllerFactoryImpl : public OLOSPermissionsWindowControllerFactory {
public:
    std::shared_ptr<OLWindowController>
    newWindowControllerWithViewModel(std::shared_ptr<OLOSPermissionsViewModel> viewModel) override;
};

} // namespace ol
