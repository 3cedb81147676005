#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

enum class OLPLServiceCaseNotificationType {
    Assigned = 0,
    AssignedOnline = 1,
    Created = 2,
    CreatedOnline = 3,
    Online = 4,
};

class OLPLServiceCaseNotificationDelegate {
public:
    virtual ~OLPLServiceCaseNotificationDelegate() = default;

    /// Replaces the notification that has the same `identifier`. The name and the description may be empty.
    virtual void showNotificationWithType(OLPLServiceCaseNotificationType type, const QString& serviceCaseId,
                                          const QString& endCustomerName, const QString& description,
                                          const QString& identifier) = 0;
    /// `identifier` is that of the case's item in the partner list.
    virtual void selectServiceCaseInPartnerListWithIdentifier(const QString& identifier) = 0;
};

/// Announces what happens to service cases.
class OLPLServiceCaseNotificationViewModel : public DelegatingViewModel<OLPLServiceCaseNotificationDelegate> {
public:
    /// The user has clicked the notification with this identifier.
    virtual void selectServiceCaseWithIdentifier(const std::optional<QString>& identifier) = 0;
};

struct OLPLServiceCaseNotificationViewModelFactory {
    Callback<std::shared_ptr<OLPLServiceCaseNotificationViewModel>()> newPLServiceCaseNotificationViewModel;
};

} // namespace ol
