#pragma once

#include "core_ui/sidebar/OLSidebarItem.h"
#include "view_models/main_window_pages/OLMainWindowTabIdentifier.h"

#include <QMap>

#include <memory>

namespace ol {

class OLMainWindowSidebarItemViewControllerFactory {
public:
    virtual ~OLMainWindowSidebarItemViewControllerFactory() = default;

    /// A new page with view models of its own on each call, or null when the host does not give them all.
    virtual std::shared_ptr<OLSidebarItem> newSidebarItemViewController() = 0;
};

using SidebarItemFactories =
    QMap<OLMainWindowTabIdentifier, std::shared_ptr<OLMainWindowSidebarItemViewControllerFactory>>;

class OLPlaceholderViewControllerFactory {
public:
    virtual ~OLPlaceholderViewControllerFactory() = default;

    virtual std::shared_ptr<OLSidebarItemPlaceholderViewController> newPlaceholderViewController() = 0;
};

} // namespace ol
