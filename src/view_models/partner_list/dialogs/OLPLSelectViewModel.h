#pragma once

#include "foundation/Callback.h"
#include "view_models/partner_list/outline/OLPLTreeViewModel.h"

#include <QList>

#include <limits>
#include <memory>

namespace ol {

/// A tree to pick from, and what becomes of the choice.
class OLPLSelectViewModel : public OLPLTreeViewModel {
public:
    /// Adds to the tree what is found on the local network.
    virtual void discoverNearbyOrvalink() = 0;
    /// The items are in row order.
    virtual void finishSelectionWithSelectedItems(const OLPLItems& items) = 0;

    /// The most that may be chosen; 0 allows nothing. Only a picker that can complain about it keeps to it.
    quint64 validSelectionLimit = std::numeric_limits<quint64>::max();
    /// Read when the picker is made.
    bool isDiscoveryEnabled = false;
};

/// Each view model calls the callback that it was made with when its selection is finished.
struct OLPLSelectViewModelFactory {
    using ViewModel = std::shared_ptr<OLPLSelectViewModel>;
    using Ids = QList<quint64>;
    using IdsCallback = Callback<void(const Ids& accountIds, const Ids& kestridIds, const Ids& serviceCaseIds)>;
    using ItemsCallback = Callback<void(const OLPLItems&)>;
    /// Called once for each chosen item.
    using EntryCallback = Callback<void(const QString& name, quint64 identifier)>;

    Callback<ViewModel(IdsCallback)> newInviteToAudioVideoCallViewModelWithSelectCallback;
    Callback<ViewModel(const Ids& excludedIds, IdsCallback)> newInviteToChatSelectViewModelWithExcludedIds;
    Callback<ViewModel(IdsCallback)> newInviteToMeetingViewModelWithSelectCallback;
    Callback<ViewModel(const Ids& excludedIds, ItemsCallback)> newInviteToRemoteControlSelectViewModelWithExcludedIds;
    Callback<ViewModel(ItemsCallback)> newSendFileViewModelWithSelectCallback;
    Callback<ViewModel(ItemsCallback)> newRemoteAccessViewModelWithSelectCallback;
    Callback<ViewModel(EntryCallback)> newAddToWhiteListViewModelWithSelectCallback;
    Callback<ViewModel(EntryCallback)> newAddToBlackListViewModelWithSelectCallback;
};

/// A search for devices on the local network.
class OLPLDiscoveryViewModel {
public:
    virtual ~OLPLDiscoveryViewModel() = default;

    /// Finishing its selection adds the devices to the partner list. Without it no window opens.
    std::shared_ptr<OLPLSelectViewModel> selectTreeViewModel;
};

struct OLPLDiscoveryViewModelFactory {
    Callback<std::shared_ptr<OLPLDiscoveryViewModel>()> newPLDiscoveryViewModel;
};

} // namespace ol
