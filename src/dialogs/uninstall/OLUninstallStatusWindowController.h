#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

namespace ui {
struct OLUninstallStatusWindow;
}

/// Says that the application is being removed. The user cannot close it until that has failed.
class OLUninstallStatusWindowController final : public OLWindowController {
public:
    explicit OLUninstallStatusWindowController(Callback<void()> onQuit);
    ~OLUninstallStatusWindowController() override;

    /// Setting it also sets `uninstallText`. Once it has been true, the window stays closable.
    Observable<bool> uninstallFailed;
    /// Runs for the quit button, which closes nothing by itself, and whenever the window closes.
    Callback<void()> quitCallback;
    Observable<std::optional<QString>> quitText;
    Observable<std::optional<QString>> uninstallText;

private:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override { quitCallback(); }

    std::unique_ptr<ui::OLUninstallStatusWindow> m_view;
};

} // namespace ol
