/*
 * Declares the controller of a card that draws on two shared view models, one for incoming
 * connections and one for unattended access.
 */
#pragma once

#include "core_ui/controllers/OLViewController.h"

namespace ol {

class OLMainWindowRCIncomingViewModel;
class OLMainWindowUnattendedAccessViewModel;
struct OLAlert;

namespace ui {
struct ThisComputerView;
}

/// The card with this computer's identifier and password, and its options for unattended access.
class ThisComputerViewController final : public OLViewController {
public:
    /// Neither may be null.
    ThisComputerViewController(std::shared_ptr<OLMainWindowRCIncomingViewModel> rcIncomingViewModel,
                               std::shared_ptr<OLMainWindowUnattendedAccessViewModel> unattendedAccessViewModel);
    // Declared here and defined elsewhere because `m_view` points to a type that is only
    // forward-declared in this header, and deleting it needs the full definition.
    ~ThisComputerViewController() override;

private:
    using Options = OLMainWindowUnattendedAccessViewModel;

    QWidget* loadView() override;
    void viewDidLoad() override;

    void bindOption(QAbstractButton* box, const Observable<bool>& state, void (ThisComputerViewController::*action)());
    QString grantEasyAccessTitle() const;
    void startWithSystem();
    void easyAccess();
    void assignThisComputer();
    // `state` and `disable` are pointers to members of `Options`, so the caller names the option
    // to turn off and one method can serve several of them.
    void confirmTurningOff(const OLAlert& question, Observable<bool> Options::*state, void (Options::*disable)());

    const std::shared_ptr<OLMainWindowRCIncomingViewModel> m_incoming;
    const std::shared_ptr<Options> m_options;
    std::unique_ptr<ui::ThisComputerView> m_view;
};

} // namespace ol
