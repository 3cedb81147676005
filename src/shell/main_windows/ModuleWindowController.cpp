#include "shell/main_windows/ModuleWindowController.h"

#include "core_ui/assets/Assets.h"
#include "foundation/OrDash.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "shell/main_windows/CredentialsCard.h"
#include "shell/main_windows/ModuleAppearance.h"
#include "shell/main_windows/ModuleWindowFrame.h"
#include "ui_base/OLPreferencesMediator.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCIncomingViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol {

namespace {

void showLogo(OLImageView* view, const QIcon& logo)
{
    const QSize natural = naturalSize(logo);
    view->setIcon(logo);
    view->setFixedSize(natural.scaled(natural.boundedTo(ui::ModuleWindowFrame::largestLogo), Qt::KeepAspectRatio));
}

} // namespace

ModuleWindowController::ModuleWindowController(std::shared_ptr<OLMainWindowModuleViewModel> viewModel,
                                               std::shared_ptr<OLCustomizationProperties> customization,
                                               std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : MainWindowController(viewModel->visibilityViewModel)
    , m_viewModel(std::move(viewModel))
    , m_customization(std::move(customization))
    , m_preferencesMediator(std::move(preferencesMediator))
    , m_statusViewController(make<OLMainWindowStatusViewController>(m_viewModel->statusViewModel))
{
}

ModuleWindowController::~ModuleWindowController() = default;

void ModuleWindowController::bindFrame(const ui::ModuleWindowFrame& frame, const QString& standardTitle,
                                       const QIcon& standardLogo)
{
    window()->setResizable(false);
    window()->setContentWidth(ui::ModuleWindowFrame::width);
    window()->setFooter(frame.statusViewContainer);
    embedSubview(frame.statusViewContainer, m_statusViewController->view());

    m_customization->setStandardLogoImage(standardLogo);
    bind(
        frame.logoImageView, [this] { return m_customization->logoImage(); },
        std::bind_front(showLogo, frame.logoImageView));
    bind(
        window(), [this, standardTitle] { return m_customization->title.get().value_or(standardTitle); },
        &OLWindow::setTitle);
    bindColors(frame.statusViewContainer);

    bindHidden(frame.betaLogo, m_viewModel->betaLogoHidden);
    onClick(frame.preferencesButton, &ModuleWindowController::showPreferences);
}

void ModuleWindowController::bindInstructions(QLabel* label, const Reader<QString>& standardText)
{
    bindText(label, [this, standardText] { return m_customization->text.get().value_or(standardText()); });
}

void ModuleWindowController::bindCredentials(const ui::CredentialsCard& card, OLMainWindowRCIncomingViewModel& incoming)
{
    bindText(card.identifier, [&incoming] { return orDash(incoming.orvalinkId.get()); });
    bindText(card.password, [&incoming] { return orDash(incoming.orvalinkPassword.get()); });
    bindEnabled(card.root, incoming.rcIncomingConnectionControlsEnabled);

    bindVisible(card.refreshButton, incoming.showCreateNewRandomPassword);
    bindEnabled(card.refreshButton, incoming.hasDynamicPassword);
    bindTintedGlyph(card.refreshButton, u"refresh"_s);
    onClick(card.refreshButton, [&incoming] { incoming.createNewRandomPassword(); });
}

void ModuleWindowController::bindTintedGlyph(QAbstractButton* button, const QString& glyph)
{
    bindIcon(button, [this, glyph] {
        const QColor tint = customTextColor(*m_customization);
        return tint.isValid() ? icon(glyph, tint) : icon(glyph);
    });
}

void ModuleWindowController::showPreferences()
{
    m_preferencesMediator->openPreferences();
}

void ModuleWindowController::bindColors(OLColoredView* statusViewContainer)
{
    const auto colors = [this] { return customerColors(*m_customization); };
    bind(window(), colors, std::bind_front(Theme::setCustomerColors, window()));

    // The status keeps a plain ground, on which the colour of its dot can be trusted to show.
    bind(statusViewContainer, m_customization->hasCustomProperties, [statusViewContainer](bool isCustom) {
        Theme::setAppearance(statusViewContainer, isCustom ? std::optional(Appearance::Light) : std::nullopt);
        statusViewContainer->setColor(isCustom ? Paint(ColorRole::Window) : Paint());
    });
}

} // namespace ol
