#pragma once

#include "view_models/dialogs/meetings/OLConferenceCallViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

#include <memory>

namespace ol {

class OLViewController;

class OLConferenceCallViewControllerFactory {
public:
    virtual ~OLConferenceCallViewControllerFactory() = default;

    /// The content of a popover, which it closes by itself after an invitation by mail; it needs no delegate.
    /// Null when the host gives no view model.
    virtual std::shared_ptr<OLViewController> newConferenceCallViewController() = 0;
};

class OLConferenceCallViewControllerFactoryImpl final : public OLConferenceCallViewControllerFactory {
public:
    OLConferenceCallViewControllerFactoryImpl(OLConferenceCallViewModelFactory viewModelFactory,
                                              OLMailInvitationViewModelFactory mailInvitationViewModelFactory);

    std::shared_ptr<OLViewController> newConferenceCallViewController() override;

private:
    const OLConferenceCallViewModelFactory m_viewModelFactory;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
};

} // namespace ol
