#pragma once

#include <memory>

namespace ol {

/// A view model through which the host asks something of the user interface. The user interaction that holds it is
/// its delegate from just after the factory has returned it. Without commands a host can use it as it is.
template <typename Delegate>
class DelegatingViewModel {
public:
    virtual ~DelegatingViewModel() = default;

    std::weak_ptr<Delegate> delegate;
};

} // namespace ol
