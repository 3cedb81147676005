#pragma once

#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"
#include "view_models/partner_list/outline/OLPLItemType.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLGlobalAccountStateViewModel;
class OLPLNotificationCenterViewModel;

class OLMainWindowAccountDetailDelegate {
public:
    virtual ~OLMainWindowAccountDetailDelegate() = default;

    /// Account 0 takes the picture away.
    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// The user's own account.
class OLMainWindowAccountDetailViewModel {
public:
    virtual ~OLMainWindowAccountDetailViewModel() = default;

    /// Answers through `delegate`, at once or later, and again whenever the account or its picture changes.
    virtual void loadInitialAccountPicture() = 0;
    virtual void signOut() = 0;

    std::weak_ptr<OLMainWindowAccountDetailDelegate> delegate;
    Observable<bool> loggedIn;
    /// The account's name.
    Observable<QString> buddyAccountString;
    Observable<OLPLItemIndicatorType> indicatorType;
};

/// The three view models are shared by every account page made from this.
struct OLMainWindowAccountViewModelComposition {
    std::shared_ptr<OLMainWindowAccountDetailViewModel> accountDetailViewModel;
    std::shared_ptr<OLPLNotificationCenterViewModel> plNotificationCenterViewModel;
    std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountStateViewModel;
    OLPLPopoverViewModelFactory plPopoverViewModelFactory;
    OLPLPopoverMenuViewModelFactory plPopoverMenuViewModelFactory;
};

} // namespace ol
