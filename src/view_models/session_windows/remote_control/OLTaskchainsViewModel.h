/*
 * Offers ready-made remote tools as menu items and runs the one that is chosen. Observables carry
 * the list and its state to whoever watches them, and the chosen item goes back through the one
 * command.
 */
#pragma once

#include "foundation/Observable.h"

#include <QList>

#include <memory>

namespace ol {

enum class OLTaskchainsState {
    Available = 0,
    Loading = 1,
    RemoteClientOutOfDate = 2,
    UserLoggedOffOrSessionLocked = 3,
    NoAccess = 4,
};

enum class OLTaskchainType {
    MacActivityManager = 1,
    MacApplications = 2,
    MacAppStore = 3,
    MacSecurityPreferences = 4,
    MacSwitchUser = 5,
    MacSystemPreferences = 6,
    MacTerminal = 7,
    MacUsersAndGroups = 8,
    WinCommandPrompt = 9,
    WinComputerManager = 10,
    WinControlPanel = 11,
    WinDeviceManager = 12,
    WinProgramsAndFeatures = 13,
    WinSwitchUser = 14,
    WinSystemProperties = 15,
    WinTaskManager = 16,
    WinUpdate = 17,
};

// Judges a single item, where `OLTaskchainsState` speaks for the whole list; the numbers differ,
// so `NoAccess` is 2 here but 4 there.
enum class OLTaskchainAvailability {
    Available = 1,
    NoAccess = 2,
    NoService = 3,
    NotSupportedByRemoteOS = 4,
    NotInstalled = 5,
};

struct OLTaskchainMenuItemViewModel {
    // Empty braces give 0, which matches no enumerator as they start at 1, so set it before use.
    OLTaskchainType type{};
    OLTaskchainAvailability available = OLTaskchainAvailability::Available;
    bool enabled = true;
    int tag = 0;
};

/// Stored sequences of actions that open a tool on the remote computer.
class OLTaskchainsViewModel {
public:
    virtual ~OLTaskchainsViewModel() = default;

    // Returns nothing and takes no completion, so the caller learns no outcome here.
    virtual void executeTaskchainWithMenuItemViewModel(const OLTaskchainMenuItemViewModel& item) = 0;

    Observable<bool> taskchainsAvailable;
    Observable<OLTaskchainsState> taskchainsState;
    Observable<QList<OLTaskchainMenuItemViewModel>> menuItemViewModels;
};

} // namespace ol
