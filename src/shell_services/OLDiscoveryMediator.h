#pragma once

#include <memory>

namespace ol {

/// The one who opens the window of nearby devices.
class OLDiscoveryMediatorDelegate {
public:
    virtual ~OLDiscoveryMediatorDelegate() = default;

    virtual void requestDiscoveryWindow() = 0;
};

/// Lets any page or menu open the window of nearby devices without knowing who does it.
class OLDiscoveryMediator {
public:
    /// Without a delegate nothing happens, then or later.
    void showDiscoveryWindow() const
    {
        if (const auto receiver = delegate.lock())
            receiver->requestDiscoveryWindow();
    }

    std::weak_ptr<OLDiscoveryMediatorDelegate> delegate;
};

} // namespace ol
