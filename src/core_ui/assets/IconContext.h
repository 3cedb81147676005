#pragma once

#include <QColor>
#include <QPalette>

namespace ol {

/// While one lives, our icons take their colours from it. `QIcon::pixmap` cannot tell an icon whom
/// it is drawn for, so the style says so here.
class IconContext {
public:
    explicit IconContext(const QPalette& palette);
    ~IconContext();
    Q_DISABLE_COPY_MOVE(IconContext)

    /// The innermost one, or null.
    static const IconContext* current();

    QPalette palette;
    QColor neutralColor; ///< If valid, for icons that have no colour of their own.
    QColor forcedColor;  ///< If valid, for every icon.

private:
    const IconContext* m_outer;
};

} // namespace ol
