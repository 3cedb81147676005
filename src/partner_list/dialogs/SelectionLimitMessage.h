#pragma once

#include <QString>

namespace ol {

class OLMessageBoxFactory;

/// Says that a selection is over its limit, without blocking. While a sheet or a modal dialog is open the box is a
/// sheet on that, since a box of its own could not be reached.
void showSelectionLimitMessage(OLMessageBoxFactory& boxes, const QString& title, const QString& message);

/// The same with the usual texts.
void showSelectionLimitMessage(OLMessageBoxFactory& boxes, quint64 excess);

} // namespace ol
