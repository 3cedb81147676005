/*
 * Lays out a dialog for picture quality and binds its controls to the view model. The struct
 * creates the widgets and the page that holds them; `loadWindow` connects the combo box, the
 * slider and the two check boxes to one setting each, and then registers the buttons. Nothing here
 * puts the settings into effect.
 */
#include "session_base/dialogs/OLCustomQualityWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "session_base/SessionBaseTexts.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {
namespace {

struct CustomQualityWindow {
    QComboBox* colorDepth = comboBox();
    QSlider* quality = slider();
    QCheckBox* fastVideoStreaming = checkBox(IDS_CUSTOM_QUALITY_FAST_VIDEO);
    QCheckBox* hidesAnimations = checkBox(IDS_CUSTOM_QUALITY_NO_ANIMATIONS);
    QPushButton* cancelButton = button(IDS_CANCEL);
    QPushButton* applyButton = accentButton(IDS_APPLY);

    // Must stay the last member, as it places the widgets above, which have to be initialised
    // first. The two captions share a column without a gap with the slider, so that they read as
    // its ends.
    QWidget* root =
        Page{
            title(IDS_CUSTOM_QUALITY_WINDOW_TITLE),
            Form{{IDS_CUSTOM_QUALITY_COLORS, colorDepth}},
            Column{
                Form{{IDS_CUSTOM_QUALITY_PICTURE, quality}},
                Row{smallCaption(IDS_CUSTOM_QUALITY_FASTER), stretch, smallCaption(IDS_CUSTOM_QUALITY_SHARPER)},
            }
                .gap(Gap::None),
            Column{fastVideoStreaming, hidesAnimations},
            space(Gap::Tiny),
            ButtonRow{cancelButton, applyButton},
        }
            .minimumWidth(400);
};

} // namespace
} // namespace ui

OLCustomQualityWindowController::OLCustomQualityWindowController(
    std::shared_ptr<OLCustomQualityViewModel> customQualityViewModel)
    : m_viewModel(std::move(customQualityViewModel))
{
}

QWidget* OLCustomQualityWindowController::loadWindow()
{
    window()->setTitle(IDS_CUSTOM_QUALITY_WINDOW_TITLE);
    const ui::CustomQualityWindow view;
    // Each text is paired with its value, so the order of the list can change without changing
    // what a choice means.
    bindChoice<OLColorDepth>(view.colorDepth,
                             {{IDS_CUSTOM_QUALITY_GRAYSCALE, OLColorDepth::Grayscale},
                              {IDS_CUSTOM_QUALITY_COLORS_LOW, OLColorDepth::Low},
                              {IDS_CUSTOM_QUALITY_COLORS_HIGH, OLColorDepth::High},
                              {IDS_CUSTOM_QUALITY_COLORS_FULL, OLColorDepth::Full}},
                             m_viewModel->colorDepth);
    bindValue(view.quality, m_viewModel->quality);
    bindChecked(view.fastVideoStreaming, m_viewModel->fastVideoStreaming);
    bindChecked(view.hidesAnimations, m_viewModel->hidesAnimations);
    // Not the order of the row on the page: the confirming button is passed first, the cancelling
    // one second.
    setDialogButtons(view.applyButton, view.cancelButton);
    return view.root;
}

} // namespace ol
