#pragma once

#include "core_ui/bindings/Binder.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"

#include <QPointer>

namespace ol {

class OLToolbar;

/// The partner field and the Connect button at the end of Prime's toolbar.
class InstantConnectController final : public Binder {
public:
    /// The owner of `toolbar` keeps this controller for as long as it lives itself.
    InstantConnectController(std::shared_ptr<OLMainWindowRCOutgoingViewModel> rcOutgoingViewModel, OLToolbar* toolbar);

    /// Takes the two items out of the toolbar, or puts them in. What was typed is kept.
    void setHidden(bool hidden);

private:
    void insertField();
    void insertButton();

    bool isConnecting() const { return m_rcOutgoingViewModel->connectingRemoteControl.get(); }
    bool instantConnectEnabled() const;
    void connectOrAbort(OLConnectionMode mode);

    const std::shared_ptr<OLMainWindowRCOutgoingViewModel> m_rcOutgoingViewModel;
    const QPointer<OLToolbar> m_toolbar;
    Observable<QString> m_idString;
};

} // namespace ol
