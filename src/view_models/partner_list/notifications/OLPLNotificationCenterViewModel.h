#pragma once

#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "foundation/ObservableList.h"
#include "view_models/partner_list/notifications/OLPartnerListNotificationCenterItem.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QString>

#include <memory>

namespace ol {

class OLPartnerListPopoverDataSource;

/// The page that shows the notifications.
class OLPLNotificationCenterListDelegate {
public:
    virtual ~OLPLNotificationCenterListDelegate() = default;

    /// Nothing is shown unless `sender` is a widget.
    virtual void showPopoverWithViewModel(std::shared_ptr<OLPartnerListPopoverDataSource> viewModel,
                                          QObject* sender) = 0;
    virtual void selectNotificationItemWithIdentifier(const OLPLItemIdentifier& identifier) = 0;
    virtual void handleActionWithError(const Error& error) = 0;
};

/// The notifications of one kind.
class OLPLNotificationCenterListViewModel {
public:
    virtual ~OLPLNotificationCenterListViewModel() = default;

    QString title;
    /// Insertions are shown at the end, wherever they were made. `replace` is not followed: remove and append.
    ObservableList<std::shared_ptr<OLPartnerListNotificationCenterItem>> notifications;
    std::weak_ptr<OLPLNotificationCenterListDelegate> delegate;
};

class OLPLNotificationCenterViewModel {
public:
    virtual ~OLPLNotificationCenterViewModel() = default;

    // Each may be null.
    std::shared_ptr<OLPLNotificationCenterListViewModel> serviceCaseViewModel;
    std::shared_ptr<OLPLNotificationCenterListViewModel> contactRequestViewModel;
    std::shared_ptr<OLPLNotificationCenterListViewModel> sharedGroupRequestViewModel;
    std::shared_ptr<OLPLNotificationCenterListViewModel> contactSuggestionViewModel;

    /// For the account's badge.
    Observable<uint> notificationCount;
};

} // namespace ol
