#pragma once

#include "foundation/Observable.h"

#include <QString>

#include <memory>
#include <optional>

class QObject;

namespace ol {

enum class OLPLNotificationCenterIconType {
    None = 0,
    ServiceCaseOnlineAssignedToMe = 1,
    ServiceCaseOfflineAssignedToMe = 2,
    ServiceCaseOnlineAssignedToOther = 3,
    ServiceCaseOfflineAssignedToOther = 4,
    ContactRequest = 5,
    ContactSuggestion = 6,
    SharedGroup = 7,
};

/// The kinds of row, which differ in their button: Connect, Accept or Add.
enum class OLPLNotificationCenterRow { ServiceCase, Request, Suggestion };

class OLPLNotificationCenterDelegate {
public:
    virtual ~OLPLNotificationCenterDelegate() = default;

    /// Account 0 is ignored.
    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// One thing that waits for the user. A `sender` is the widget that was used, for handing on to
/// `OLPLNotificationCenterListDelegate::showPopoverWithViewModel`.
class OLPartnerListNotificationCenterItem {
public:
    virtual ~OLPartnerListNotificationCenterItem() = default;

    /// A click on the row.
    virtual void performAction(QObject* sender) = 0;
    virtual void performButtonAction(QObject* sender) = 0;
    virtual void performRightClickAction(QObject* sender) = 0;
    /// Asks for the delegate to be told whose picture to show, if anybody's.
    virtual void loadInitialAccountPicture() = 0;

    OLPLNotificationCenterRow nibName = OLPLNotificationCenterRow::Request;
    Observable<QString> title;
    Observable<QString> text;
    Observable<QString> time;
    Observable<QString> tooltip;
    Observable<bool> showButton;
    Observable<OLPLNotificationCenterIconType> iconType;

    std::weak_ptr<OLPLNotificationCenterDelegate> delegate;
};

} // namespace ol
