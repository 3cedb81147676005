#pragma once

class QWidget;

namespace ol {

/// Makes `subview` fill `container`, and gives it the container's place in the tab order. The container is a
/// plain `QWidget`, an `OLColoredView` or an empty box. A null subview is ignored.
void embedSubview(QWidget* container, QWidget* subview);

/// Takes a view out of its parent without deleting it: its controller, or the caller, owns it again.
void removeFromSuperview(QWidget* view);

/// Takes out whatever is embedded in `container`, as `removeFromSuperview` does, and embeds `subview`.
void replaceSubview(QWidget* container, QWidget* subview);

/// Moves the tab stops of a view that was added late to where the view stands in reading order.
void placeInTabOrder(QWidget* view);

} // namespace ol
