#pragma once

#include <QString>

namespace ol {

/// For a button, tab or menu item, which would take `&` for a mnemonic.
QString escapeMnemonics(QString text);

/// The text that such a control shows for its `text()`.
QString unescapeMnemonics(const QString& text);

/// For `setToolTip`, which would take `<b>` for markup. Empty stays empty.
QString plainToolTip(const QString& text);

} // namespace ol
