/*
 * Runs the notice that tells the user that this computer can be controlled from afar. Showing it
 * first consults the stored state, and a notice that is no longer wanted lets go of its controller
 * instead. Loading binds title, colours and identifier to the view models, then sizes the window
 * and places it near the bottom right of the screen. The user's choice is saved on closing.
 */
#include "shell/main_windows/OLHostInfoController.h"

#include "foundation/OrDash.h"
#include "shell/main_windows/ModuleAppearance.h"
#include "shell/main_windows/OLHostInfo.h"
#include "view_models/shell/main_windows/OLHostInfoViewModel.h"

#include <QScreen>

namespace ol {

OLHostInfoController::OLHostInfoController(std::shared_ptr<OLHostInfoViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLHostInfoController::~OLHostInfoController() = default;

void OLHostInfoController::showWindow()
{
    if (m_viewModel->hostInfoStateViewModel->showInfoWindow.get())
        OLDialogWindowController::showWindow();
    else
        setInstance(nullptr);
}

QWidget* OLHostInfoController::loadWindow()
{
    m_view = std::make_unique<ui::OLHostInfo>();
    return m_view->root;
}

void OLHostInfoController::windowDidLoad()
{
    const auto& customization = *m_viewModel->customizationProperties;
    bind(
        window(), [&customization] { return customization.title.get().value_or(L10nGlobal::IDS_KEEPER_TITLE); },
        &OLWindow::setTitle);
    bind(
        window(), [&customization] { return customerColors(customization); },
        std::bind_front(Theme::setCustomerColors, window()));

    bindText(m_view->identifier, [this] { return orDash(m_viewModel->rcIncomingViewModel->orvalinkId.get()); });
    auto& showInfoWindow = m_viewModel->hostInfoStateViewModel->showInfoWindow;
    // The box is the opposite of the state behind it: ticking it requests false for
    // `showInfoWindow`, and clearing it requests true.
    bindChecked(m_view->doNotShowAgain, {[&showInfoWindow] { return !showInfoWindow.get(); },
                                         [&showInfoWindow](bool isChecked) { showInfoWindow.request(!isChecked); }});
    setDialogButtons(m_view->okButton);
    window()->makeFirstResponder(m_view->okButton);

    window()->setContentWidth(ui::OLHostInfo::width);
    moveToCorner();
}

void OLHostInfoController::moveToCorner()
{
    // The corner itself is the status item's, on a desktop that shows that as a small window.
    constexpr QPoint margin(Gap::Window, 6 * Gap::Window);
    // The position is worked out from the window's size, so the size has to be settled first.
    window()->sizeToFit();
    const QPoint corner = window()->screen()->availableGeometry().bottomRight();
    // Were the margin (10, 60), the corner (1919, 1039) and the window 340 by 200, its own bottom
    // right would be (339, 199), and it would move to (1570, 780).
    window()->move(corner - margin - window()->rect().bottomRight());
}

void OLHostInfoController::windowWillClose()
{
    m_viewModel->hostInfoStateViewModel->saveState();
}

} // namespace ol
