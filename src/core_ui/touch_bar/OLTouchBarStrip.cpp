/*
 * Turns a touch bar description into a toolbar by making one button of each item, between two
 * flexible spaces that share the spare room.
 */
#include "core_ui/touch_bar/OLTouchBarStrip.h"

#include "core_ui/theme/Theme.h"

namespace ol {

OLTouchBarStrip::OLTouchBarStrip(const OLTouchBar& bar, QWidget* parent)
    : OLToolbar(bar.owner, {}, parent)
{
    setObjectName(bar.identifier);
    setBorderEdge(Qt::TopEdge);
    Theme::setAppearance(this, Appearance::Dark);

    addItem(toolbarFlexibleSpace());
    for (const OLTouchBarItem& item : bar.items) {
        // The type stays Button and the tag 0, so a shared action must tell items apart by
        // identifier. Readers are copied, so `bar` need not outlive the constructor.
        addItem({.identifier = item.identifier,
                 .label = item.title,
                 .image = item.image,
                 .toggled = item.toggled,
                 .enabled = item.enabled,
                 .hidden = item.hidden,
                 .action = item.action});
    }
    addItem(toolbarFlexibleSpace());
}

} // namespace ol
