#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/ui_base/OLAutoUpdateSettingsAdapter.h"

#include <QStringView>

#include <memory>

namespace ol {

namespace ui {
struct OLPreferencesAutoUpdateWindow;
}

/// Posted on the `NotificationCenter` once new automatic-update settings have been stored.
inline constexpr QStringView ReloadAutoUpdateConfigNotification = u"ReloadAutoUpdateConfig";

/// Edits the adapter's view model in place: OK has the adapter apply it, and cancelling reverts it.
class OLPreferencesAutoUpdateWindowController final : public OLDialogWindowController {
public:
    explicit OLPreferencesAutoUpdateWindowController(std::shared_ptr<OLAutoUpdateSettingsAdapter> settingsAdapter);
    ~OLPreferencesAutoUpdateWindowController() override;

    void closeDialogOK() override;
    void closeDialogCancel() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    const std::shared_ptr<OLAutoUpdateSettingsAdapter> m_settingsAdapter;
    const std::shared_ptr<OLPreferencesAutoUpdateViewModel> m_viewModel;
    std::unique_ptr<ui::OLPreferencesAutoUpdateWindow> m_view;
};

} // namespace ol
