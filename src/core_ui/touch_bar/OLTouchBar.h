#pragma once

#include "core_ui/toolbar/OLToolbarItemParameter.h"

#include <QPointer>

namespace ol {

class OLWindow;

/// One button of a touch bar. Readers are followed.
struct OLTouchBarItem {
    QString identifier;
    /// Shown when there is no image; otherwise the tooltip and the accessible name.
    Reader<QString> title;
    Reader<QIcon> image;
    /// Makes it a toggle button. A press does not change it.
    Reader<bool> toggled;
    Reader<bool> enabled = true;
    Reader<bool> hidden;
    ToolbarAction action;
};

/// What a controller offers for the touch bar: the result of its `makeTouchBar()`.
/// Readers and actions belong to `owner`, as in a menu.
struct OLTouchBar {
    QPointer<Object> owner;
    QString identifier;
    std::vector<OLTouchBarItem> items;

    QStringList itemIdentifiers() const;
    /// Null for an unknown identifier.
    const OLTouchBarItem* item(const QString& identifier) const;
};

/// Shows the bar as a strip at the window's foot, in place of the one before, where the desktop offers
/// a touch bar. An empty bar takes the strip away.
void setTouchBar(OLWindow* window, const OLTouchBar& bar);

} // namespace ol
