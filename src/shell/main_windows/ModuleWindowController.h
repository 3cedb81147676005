#pragma once

#include "shell/main_windows/MainWindowController.h"

#include <QIcon>

#include <memory>

namespace ol {

class OLColoredView;
class OLCustomizationProperties;
class OLMainWindowModuleViewModel;
class OLMainWindowRCIncomingViewModel;
class OLMainWindowStatusViewController;
class OLPreferencesMediator;

namespace ui {
struct CredentialsCard;
struct ModuleWindowFrame;
} // namespace ui

/// What the main windows of the modules, which are all editions but Prime, have in common: a customer's logo, title
/// and colours, a way to the preferences, and the connection status.
class ModuleWindowController : public MainWindowController {
public:
    ~ModuleWindowController() override;

protected:
    ModuleWindowController(std::shared_ptr<OLMainWindowModuleViewModel> viewModel,
                           std::shared_ptr<OLCustomizationProperties> customization,
                           std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    /// Call it from `windowDidLoad`. The title and logo are the edition's, for a customer who has none.
    void bindFrame(const ui::ModuleWindowFrame& frame, const QString& standardTitle, const QIcon& standardLogo);

    /// Shows the customer's welcome text, else the edition's.
    void bindInstructions(QLabel* label, const Reader<QString>& standardText);
    /// The view model must live as long as this controller.
    void bindCredentials(const ui::CredentialsCard& card, OLMainWindowRCIncomingViewModel& incoming);

private:
    /// Draws the button's glyph in the customer's text colour, while there is one.
    void bindTintedGlyph(QAbstractButton* button, const QString& glyph);
    void showPreferences();
    void bindColors(OLColoredView* statusViewContainer);

    const std::shared_ptr<OLMainWindowModuleViewModel> m_viewModel;
    const std::shared_ptr<OLCustomizationProperties> m_customization;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
    const std::shared_ptr<OLMainWindowStatusViewController> m_statusViewController;
};

} // namespace ol
