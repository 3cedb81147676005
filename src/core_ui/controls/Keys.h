#pragma once

#include <QKeyEvent>

namespace ol {

/// Return or the keypad's Enter, with any modifiers.
inline bool isReturn(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace ol
