/*
 * Looks up the items of a touch bar description and shows the bar as a window's footer.
 */
#include "core_ui/touch_bar/OLTouchBar.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/touch_bar/OLTouchBarStrip.h"
#include "core_ui/windows/OLWindow.h"

#include <algorithm>

namespace ol {

QStringList OLTouchBar::itemIdentifiers() const
{
    QStringList identifiers;
    for (const OLTouchBarItem& item : items)
        identifiers.append(item.identifier);
    return identifiers;
}

const OLTouchBarItem* OLTouchBar::item(const QString& identifier) const
{
    // The first match wins. The pointer leads into `items` and is good only until that vector
    // changes.
    const auto found = std::ranges::find(items, identifier, &OLTouchBarItem::identifier);
    return found == items.end() ? nullptr : &*found;
}

void setTouchBar(OLWindow* window, const OLTouchBar& bar)
{
    // Without a touch bar the footer is left untouched, even for an empty bar.
    if (Desktop::current().hasTouchBar.get())
        window->setFooter(bar.items.empty() ? nullptr : new OLTouchBarStrip(bar));
}

} // namespace ol
