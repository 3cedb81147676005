#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLSidebarSelectionMediatorDelegate {
public:
    virtual ~OLSidebarSelectionMediatorDelegate() = default;

    virtual void selectSidebarItemWithIdentifier(const std::optional<QString>& identifier) = 0;
};

/// Lets a page have an entry selected without knowing the sidebar.
class OLSidebarSelectionMediator {
public:
    /// Without a delegate nothing happens, then or later.
    void selectSidebarItemWithIdentifier(const QString& identifier) const
    {
        if (const auto sidebar = delegate.lock())
            sidebar->selectSidebarItemWithIdentifier(identifier);
    }

    std::weak_ptr<OLSidebarSelectionMediatorDelegate> delegate;
};

} // namespace ol
