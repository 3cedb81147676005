#include "shell/main_windows/ModuleWindowController.h"

#include "core_ui/assets/Assets.h"
#include "main_window_pages/status/OLMainWindowStatusViewController.h"
#include "shell/main_windows/ModuleWindowFrame.h"
#include "ui_base/OLPreferencesMediator.h"
#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol {

namespace {

/// Invalid where the theme's colour holds.
QColor customTextColor(const OLCustomizationProperties& customization)
{
    return customization.hasCustomProperties.get() ? customization.textColor.get().value_or(QColor()) : QColor();
}

std::optional<CustomerColors> customerColors(const OLCustomizationProperties& customization)
{
    const std::optional<QColor> background = customization.backgroundColor.get();
    if (!background && !customization.hasCustomProperties.get())
        return std::nullopt;

    // A customer's logo and colours were chosen for a light window, whatever the theme is now.
    return CustomerColors{.background = background.value_or(Theme::color(ColorRole::Window, Appearance::Light)),
                          .text = customTextColor(customization)};
}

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
