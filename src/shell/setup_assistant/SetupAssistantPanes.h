#pragma once

#include "core_ui/panes/OLPaneContentViewController.h"

#include <memory>

namespace ol {

class OLSetupAssistantWindowController;

namespace ui {
struct OLSetupAssistantPasswordPaneView;
}

class OLSetupAssistantWelcomePaneViewController final : public OLPaneContentViewController {
public:
    using OLPaneContentViewController::OLPaneContentViewController;

    QString paneTitle() const override;
    bool isNavigateBackwardsEnabled() const override { return false; }

private:
    QWidget* loadView() override;
};

/// Asks for the password for unattended access, and leaves the result with the assistant's window controller.
class OLSetupAssistantPasswordPaneViewController final : public OLPaneContentViewController {
public:
    explicit OLSetupAssistantPasswordPaneViewController(std::weak_ptr<OLPaneContainerWindowController> paneContainer);
    ~OLSetupAssistantPasswordPaneViewController() override;

    QString paneTitle() const override;
    bool isNavigateAlternateEnabled() const override { return true; }

    void willShowPane() override;
    bool validate() override;
    bool writeData() override;
    /// Declines a password, also one that was written before the user came back to this pane.
    void alternateButton() override;

private:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear() override;

    /// Null in any other container.
    std::shared_ptr<OLSetupAssistantWindowController> assistant() const;
    void reportValid(bool isValid);

    Observable<QString> m_password;
    Observable<QString> m_passwordConfirm;
    /// Empty unless the last validation failed.
    Observable<QString> m_errorMessage;
    std::unique_ptr<ui::OLSetupAssistantPasswordPaneView> m_view;
};

class OLSetupAssistantFinishPaneViewController final : public OLPaneContentViewController {
public:
    using OLPaneContentViewController::OLPaneContentViewController;

    QString paneTitle() const override;
    QString forwardButtonTitle() const override;

private:
    QWidget* loadView() override;
};

} // namespace ol
