#pragma once

namespace ol {

/// The configuration of screen grabbing: which of our windows a partner must not see.
class OLGrabbing {
public:
    virtual ~OLGrabbing() = default;

    /// A window may be added more than once; one removal takes it off the list.
    virtual void addWindowNumberToExcludeFromGrabList(int windowNumber) = 0;
    virtual void removeWindowNumberFromExcludeFromGrabList(int windowNumber) = 0;
};

} // namespace ol
