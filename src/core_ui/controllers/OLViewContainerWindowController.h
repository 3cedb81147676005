#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"

namespace ol {

/// A dialog window around a view controller, with that controller's title. The window is resizable
/// if the view's vertical size policy is `Expanding`, and follows the view's size otherwise.
class OLViewContainerWindowController : public OLDialogWindowController {
public:
    explicit OLViewContainerWindowController(std::shared_ptr<OLViewController> viewController);

    /// Shows `viewController` in a new window that keeps itself alive until it is closed.
    static std::shared_ptr<OLViewContainerWindowController> show(std::shared_ptr<OLViewController> viewController);

    /// These two go to the view controller if that is an `OLDialogViewController`.
    void closeDialogOK() override;
    void closeDialogCancel() override;

protected:
    QWidget* loadWindow() override;
};

} // namespace ol
