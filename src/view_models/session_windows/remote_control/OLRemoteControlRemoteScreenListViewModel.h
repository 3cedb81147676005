#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>

namespace ol {

class OLRemoteControlSessionRemoteScreenViewModel;

class OLRemoteControlRemoteScreenListDelegate {
public:
    virtual ~OLRemoteControlRemoteScreenListDelegate() = default;

    /// A screen whose identifier is known already takes the place of the earlier one.
    virtual void
    addedRemoteScreenWithViewModel(const std::shared_ptr<OLRemoteControlSessionRemoteScreenViewModel>& viewModel) = 0;
    virtual void removedRemoteScreenWithRemoteScreenId(const QString& remoteScreenId) = 0;
    virtual void removeAllRemoteScreens() = 0;
};

/// Reports the screens that a partner shows.
class OLRemoteControlRemoteScreenListViewModel {
public:
    virtual ~OLRemoteControlRemoteScreenListViewModel() = default;

    /// The delegate is set by then, and may be told of screens at once.
    virtual void start() = 0;

    std::weak_ptr<OLRemoteControlRemoteScreenListDelegate> delegate;
};

struct OLRemoteControlRemoteScreenListViewModelFactory {
    Callback<std::shared_ptr<OLRemoteControlRemoteScreenListViewModel>()> newRemoteControlRemoteScreenListViewModel;
};

} // namespace ol
