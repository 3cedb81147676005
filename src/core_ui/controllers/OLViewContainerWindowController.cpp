/*
 * Wraps a view controller in a dialog window and passes OK and cancel on to it when it is a dialog
 * itself. That controller then closes this window through its view, and `didClose` reports the end
 * back to it.
 */
#include "core_ui/controllers/OLViewContainerWindowController.h"

#include "core_ui/controllers/OLDialogViewController.h"

namespace ol {
namespace {

std::shared_ptr<OLDialogViewController> asDialog(const std::shared_ptr<OLViewController>& controller)
{
    return std::dynamic_pointer_cast<OLDialogViewController>(controller);
}

} // namespace

OLViewContainerWindowController::OLViewContainerWindowController(std::shared_ptr<OLViewController> viewController)
{
    setContentViewController(std::move(viewController));
}

std::shared_ptr<OLViewContainerWindowController>
OLViewContainerWindowController::show(std::shared_ptr<OLViewController> viewController)
{
    auto container = make<OLViewContainerWindowController>(std::move(viewController));
    // Without this the container would be gone as soon as the caller drops the returned pointer.
    container->setInstance(container);
    container->showWindow();
    return container;
}

void OLViewContainerWindowController::closeDialogOK()
{
    // The base method closes the window directly, which serves a content controller that is no
    // dialog and a window not loaded yet.
    if (const auto dialog = asDialog(contentViewController()); dialog && isWindowLoaded())
        dialog->closeDialogOK();
    else
        OLDialogWindowController::closeDialogOK();
}

void OLViewContainerWindowController::closeDialogCancel()
{
    if (const auto dialog = asDialog(contentViewController()); dialog && isWindowLoaded())
        dialog->closeDialogCancel();
    else
        OLDialogWindowController::closeDialogCancel();
}

QWidget* OLViewContainerWindowController::loadWindow()
{
    // The base class goes first, since the size policy below is that of the content it returns.
    // Without content, neither the title nor the closing is followed.
    QWidget* content = OLDialogWindowController::loadWindow();
    if (!content)
        return nullptr;

    window()->setResizable(content->sizePolicy().verticalPolicy() == QSizePolicy::Expanding);
    observe(
        this, [this] { return contentViewController() ? contentViewController()->title() : QString(); },
        [this](const QString& title) { window()->setTitle(title); });
    // Covers a window closed without `closeDialog`. After `closeDialog` this comes first, and the
    // second call to `dialogDidClose` finds the callback taken.
    connect(window(), &OLWindow::didClose, this, [this] {
        if (const auto dialog = asDialog(contentViewController()))
            dialog->dialogDidClose();
    });
    return content;
}

} // namespace ol
