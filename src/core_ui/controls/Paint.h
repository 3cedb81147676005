#pragma once

#include "core_ui/theme/Roles.h"

#include <QColor>

#include <variant>

class QPalette;

namespace ol {

/// What a control is painted with: a role, which follows the theme, a fixed colour, or nothing.
class Paint {
public:
    Paint() = default;
    Paint(ColorRole role)
        : m_source(role)
    {
    }
    Paint(const QColor& color)
        : m_source(color)
    {
    }

    /// An invalid colour for nothing.
    QColor resolve(const QPalette& palette) const;
    /// The colour for text that stands on this one.
    QColor readableText(const QPalette& palette) const;

    bool operator==(const Paint&) const = default;

private:
    std::variant<QColor, ColorRole> m_source;
};

} // namespace ol
