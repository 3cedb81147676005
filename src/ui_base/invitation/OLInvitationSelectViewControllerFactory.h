/*
 * Declares the interface for choosing whom to invite, with one operation for each occasion. The
 * choice comes back through the callback that the caller passes in, not through the return value.
 * Calls, chats and meetings report bare ids, while remote control and file sending hand over item
 * view models.
 */
#pragma once

#include "foundation/Callback.h"

#include <QList>

#include <memory>
#include <vector>

namespace ol {

class OLPLItemViewModel;
class OLPopover;
class OLViewController;

/// Makes the pickers with which the user chooses whom to invite. The caller presents the picker;
/// each operation gives null when there is none.
class OLInvitationSelectViewControllerFactory {
public:
    using Ids = QList<quint64>;
    using IdsCallback = Callback<void(const Ids& accountIds, const Ids& kestridIds, const Ids& serviceCaseIds)>;
    using Items = std::vector<std::shared_ptr<OLPLItemViewModel>>;
    using ItemsCallback = Callback<void(const Items&)>;

    virtual ~OLInvitationSelectViewControllerFactory() = default;

    // The callback's three lists have the same type, so only their order tells them apart:
    // `accountIds`, `kestridIds`, `serviceCaseIds`.
    virtual std::shared_ptr<OLViewController>
    viewControllerForCallInvitation(IdsCallback callback, Callback<void()> sendMailCallback, OLPopover* popover) = 0;
    // The excluded ids come as one list, not split by kind as in the callback.
    virtual std::shared_ptr<OLViewController> viewControllerForChatInvitation(IdsCallback callback,
                                                                              const Ids& excludedIds) = 0;
    virtual std::shared_ptr<OLViewController>
    viewControllerForMeetingInvitation(IdsCallback callback, Callback<void()> sendMailCallback, OLPopover* popover) = 0;
    virtual std::shared_ptr<OLViewController>
    viewControllerForRemoteControlInvitation(ItemsCallback callback, const Ids& excludedKestridIds) = 0;
    virtual std::shared_ptr<OLViewController> viewControllerForSendFile(ItemsCallback callback, int numberOfFiles) = 0;
};

} // namespace ol
