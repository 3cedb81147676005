#pragma once

#include "core_ui/controllers/OLViewController.h"

#include <memory>

namespace ol {

class OLPaneContainerWindowController;

/// One step of an assistant. The container follows whatever Observables the answers below read.
class OLPaneContentViewController : public OLViewController {
public:
    explicit OLPaneContentViewController(std::weak_ptr<OLPaneContainerWindowController> paneContainer);

    std::shared_ptr<OLPaneContainerWindowController> paneContainer() const { return m_paneContainer.lock(); }

    virtual QString paneTitle() const = 0;
    /// By default the buttons read Continue, Skip and Back.
    virtual QString forwardButtonTitle() const;
    virtual QString alternateButtonTitle() const;
    virtual QString backButtonTitle() const;

    virtual bool isNavigateBackwardsEnabled() const { return true; }
    virtual bool isNavigateAlternateEnabled() const { return false; }

    /// Runs on each entry, from either side, with the view loaded.
    virtual void willShowPane() {}
    /// The forward button asks these two in this order, and stays on the pane at the first false.
    virtual bool validate() { return true; }
    virtual bool writeData() { return true; }
    /// By default it moves on, without validating or writing.
    virtual void alternateButton();

private:
    const std::weak_ptr<OLPaneContainerWindowController> m_paneContainer;
};

} // namespace ol
