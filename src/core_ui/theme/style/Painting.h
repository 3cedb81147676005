#pragma once

#include "core_ui/theme/Theme.h"

#include <QPainter>
#include <QStyleOption>

/// What the style's source files share.
namespace ol::painting {

inline constexpr int fieldPadding = 8;
/// How far a line edit keeps its text inside the rectangle that `SE_LineEditContents` gives it.
inline constexpr int lineEditMargin = 2;
inline constexpr int fieldButtonWidth = 26;
inline constexpr int splitButtonWidth = 22;
inline constexpr int indicatorSize = 16;
inline constexpr int popupRadius = Metric::PopupRadius;

inline bool isEnabled(const QStyleOption& option)
{
    return option.state.testFlag(QStyle::State_Enabled);
}

inline bool isHovered(const QStyleOption& option)
{
    return isEnabled(option) && option.state.testFlag(QStyle::State_MouseOver);
}

inline bool hasKeyboardFocus(const QStyleOption& option)
{
    return option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

inline QColor colorOf(ColorRole role, const QStyleOption& option)
{
    return Theme::color(role, option.palette);
}

/// The role's colour, or that of disabled text.
QColor inkOf(ColorRole role, const QStyleOption& option);

/// A veil in the text's colour, which shows on any ground.
QColor veil(const QStyleOption& option, double opacity);

void drawChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color);

/// The small solid triangle of what opens a menu.
void drawDropArrow(QPainter& painter, const QRectF& rect, const QColor& color);

void drawCheckMark(QPainter& painter, const QRectF& rect, const QColor& color);

/// A one-pixel line through the middle of `rect`.
void drawRule(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QStyleOption& option);

QRect centered(const QSize& size, const QRect& rect);

} // namespace ol::painting
