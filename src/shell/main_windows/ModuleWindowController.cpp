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
    const QColor background = customization.backgroundColor.get().value_or(QColor());
    const QColor text = customTextColor(customization);
    if (!background.isValid() && !text.isValid())
        return std::nullopt;
    return CustomerColors{.background = background, .text = text};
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
    onClick(frame.preferencesButton, [this] { m_preferencesMediator->openPreferences(); });
}

void ModuleWindowController::bindTintedGlyph(QAbstractButton* button, const QString& glyph)
{
    bindIcon(button, [this, glyph] {
        const QColor tint = customTextColor(*m_customization);
        return tint.isValid() ? icon(glyph, tint) : icon(glyph);
    });
}

void ModuleWindowController::bindColors(OLColoredView* statusViewContainer)
{
    // A customer's colours were chosen for a light window. The status keeps the plain ground that its dot is made for.
    observe(this, m_customization->hasCustomProperties, [this, statusViewContainer](bool isCustom) {
        const auto appearance = isCustom ? std::optional(Appearance::Light) : std::nullopt;
        Theme::setAppearance(window(), appearance);
        Theme::setAppearance(statusViewContainer, appearance);
        statusViewContainer->setColor(isCustom ? Paint(ColorRole::Window) : Paint());
    });
    observe(
        this, [this] { return customerColors(*m_customization); },
        [this](const std::optional<CustomerColors>& colors) { Theme::setCustomerColors(window(), colors); });
}

} // namespace ol
