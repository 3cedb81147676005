#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLAutoJoinMeetingViewModel.h"

namespace ol {

/// Joins the meetings that the host names, and says why if that fails. Yields null without a view model.
class OLAutoJoinMeetingUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    explicit OLAutoJoinMeetingUserInteractionsFactory(OLAutoJoinMeetingViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLAutoJoinMeetingViewModelFactory m_viewModelFactory;
};

} // namespace ol
