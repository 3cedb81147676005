/*
 * Paints sliders, scroll bars and progress bars, all of them as rounded tracks laid along a
 * rectangle. stretchOf and lengthOf hide the orientation, so positions are worked out once, as a
 * start and a length, and serve both directions. scrollBarRect is the single source for a scroll
 * bar's geometry, used for painting and for finding what the pointer is over. A progress bar
 * without a range animates itself: each painting starts a timer that leads to the next.
 */
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

#include <QAbstractScrollArea>
#include <QDeadlineTimer>
#include <QTimer>

namespace ol {

using namespace painting;

namespace {

constexpr int progressThickness = 6;
constexpr int sliderThickness = 4;
// Keeps the thumb large enough to grab when a document is very long.
constexpr int shortestThumb = 28;

/// A stretch of `rect` along its orientation, at its full thickness.
QRect stretchOf(const QRect& rect, Qt::Orientation orientation, int start, int length)
{
    return orientation == Qt::Horizontal ? QRect(rect.left() + start, rect.top(), length, rect.height())
                                         : QRect(rect.left(), rect.top() + start, rect.width(), length);
}

int lengthOf(const QRect& rect, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? rect.width() : rect.height();
}

// Centres a bar of the given thickness in the rectangle. Half the thickness as radius makes the
// ends round, and an empty rectangle paints nothing, which callers rely on for a length of 0.
void drawTrack(QPainter& painter, const QRect& rect, Qt::Orientation orientation, int thickness, const QColor& color)
{
    const QSize size = orientation == Qt::Horizontal ? QSize(rect.width(), thickness) : QSize(thickness, rect.height());
    if (!rect.isEmpty())
        Theme::drawPanel(painter, centered(size, rect), thickness / 2.0, color);
}

Qt::Orientation orientationOf(const QStyleOption& option)
{
    return option.state & QStyle::State_Horizontal ? Qt::Horizontal : Qt::Vertical;
}

/// Each frame asks for the next, so a bar that is hidden or has a value again costs nothing.
void requestNextFrame(QObject* styled)
{
    // Null, or an object that is not a widget, gives no animation but still a painted bar.
    auto* widget = qobject_cast<QWidget*>(styled);
    if (!widget)
        return;
    const QString name = QStringLiteral("olNextFrame");
    // The timer is kept as a named child of the widget, so the style needs no list of running
    // bars, repeated frames reuse one timer, and it is deleted along with the widget.
    auto* timer = widget->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(widget);
        timer->setObjectName(name);
        // A repeating timer would go on after the bar had stopped being painted.
        timer->setSingleShot(true);
        timer->setInterval(33);
        QObject::connect(timer, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
    }
    timer->start();
}

} // namespace

void Style::drawSlider(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget) const
{
    const Qt::Orientation orientation = option.orientation;
    const bool horizontal = orientation == Qt::Horizontal;
    const QRect handle = subControlRect(CC_Slider, &option, SC_SliderHandle, widget);
    // Held 2 pixels short of the widget at both ends.
    const QRect groove = horizontal
                             ? QRect(option.rect.left() + 2, handle.top(), option.rect.width() - 4, handle.height())
                             : QRect(handle.left(), option.rect.top() + 2, handle.width(), option.rect.height() - 4);
    // The filled part ends under the middle of the handle, which hides the join.
    const QPoint offset = handle.center() - groove.topLeft();
    const int position = horizontal ? offset.x() : offset.y();
    const QColor accent = inkOf(ColorRole::Accent, option);

    drawTrack(painter, groove, orientation, sliderThickness, colorOf(ColorRole::Border, option));
    // From the start to the handle, or from the handle to the far end when upside down. In a
    // groove 200 long with the handle at 60, that is the first 60 pixels or the last 140.
    drawTrack(painter,
              option.upsideDown ? stretchOf(groove, orientation, position, lengthOf(groove, orientation) - position)
                                : stretchOf(groove, orientation, 0, position),
              orientation, sliderThickness, accent);

    if (option.subControls & SC_SliderTickmarks) {
        QStyleOptionSlider ticks = option;
        // Limits the common drawing to the marks, since groove and handle are painted here.
        ticks.subControls = SC_SliderTickmarks;
        ticks.palette.setColor(QPalette::WindowText, veil(option, 0.3));
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
        QCommonStyle::drawComplexControl(CC_Slider, &ticks, &painter, widget);
    }

    const auto disc = [&](int diameter, const QColor& color) {
        Theme::drawPanel(painter, centered({diameter, diameter}, handle), diameter / 2.0, color);
    };
    // The discs go from large to small, each covering the middle of the last: an accent ring 2
    // pixels wide, a gap of 2, then a disc of 12.
    if (hasKeyboardFocus(option)) {
        disc(20, accent);
        disc(16, colorOf(ColorRole::Surface, option));
        disc(12, accent);
    } else {
        disc(isHovered(option) ? 16 : 14, accent);
    }
}

void Style::drawScrollBar(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget)
{
    // The bar stands beside its area's viewport, and should seem to be a part of it.
    const QWidget* container = widget ? widget->parentWidget() : nullptr;
    // A scroll area puts its bars in a container widget, so the area is the grandparent of the
    // bar.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(container ? container->parentWidget() : nullptr);
    if (area && area->viewport()->autoFillBackground())
        painter.fillRect(option.rect, area->viewport()->palette().brush(area->viewport()->backgroundRole()));
    // Checked after the background is filled, so a bar with nothing to scroll still blends in.
    if (option.minimum == option.maximum)
        return;

    // Mirrored as in subControlRect, so the thumb is painted where it can be grabbed.
    const QRect thumb = visualRect(option.direction, option.rect, scrollBarRect(option, SC_ScrollBarSlider));
    const double opacity = option.state & State_Sunken ? 0.55 : isHovered(option) ? 0.42 : 0.24;
    // A bar 10 wide, as pixelMetric asks for, leaves exactly the 6 of the track after 2 on each
    // side.
    drawTrack(painter, thumb.adjusted(2, 2, -2, -2), option.orientation, 6, veil(option, opacity));
}

// Splits the bar into the part before the thumb, the thumb and the part after it, without gaps.
// With a length of 200, a range of 0 to 300 and a page of 100, the thumb is 200 * 100 / 400 = 50
// long. At position 150 it starts halfway along the remaining 150, at 75, and the last part runs
// from 125 to 200.
QRect Style::scrollBarRect(const QStyleOptionSlider& option, SubControl part)
{
    const int length = lengthOf(option.rect, option.orientation);
    // Computed in 64 bits, as both the difference of two ints and the product below can exceed an
    // int.
    const qint64 range = qint64(option.maximum) - option.minimum;
    const qint64 share = range > 0 ? qint64(length) * option.pageStep / (range + option.pageStep) : length;
    // The outer limit matters for a bar shorter than 28, where the thumb fills it and does not
    // stick out.
    const int thumb = std::min(length, std::max(shortestThumb, static_cast<int>(share)));
    const int start = sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition, length - thumb,
                                              option.upsideDown);
    switch (part) {
    case SC_ScrollBarGroove:
        return option.rect;
    case SC_ScrollBarSlider:
        return stretchOf(option.rect, option.orientation, start, thumb);
    case SC_ScrollBarSubPage:
        return stretchOf(option.rect, option.orientation, 0, start);
    case SC_ScrollBarAddPage:
        return stretchOf(option.rect, option.orientation, start + thumb, length - start - thumb);
    default:
        return {};
    }
}

void Style::drawProgressGroove(const QStyleOptionProgressBar& option, QPainter& painter)
{
    drawTrack(painter, option.rect, orientationOf(option), progressThickness, colorOf(ColorRole::Border, option));
}

void Style::drawProgress(const QStyleOptionProgressBar& option, QPainter& painter)
{
    const Qt::Orientation orientation = orientationOf(option);
    const int length = lengthOf(option.rect, orientation);
    int start = 0;
    int filled = 0;

    // Minimum and maximum both 0 is Qt's sign for a bar that is busy without a known end.
    if (option.minimum == 0 && option.maximum == 0) {
        constexpr int period = 1600;
        filled = length / 3;
        // The position comes from the clock, so late or skipped frames do not slow it down. With a
        // length of 300 the piece is 100 long and enters from -100; after 800 ms it is at 800 *
        // 400 / 1600 - 100 = 100, and it leaves at 300.
        start = static_cast<int>(QDeadlineTimer::current().deadline() % period) * (length + filled) / period - filled;
        requestNextFrame(option.styleObject);
    } else if (option.progress > option.minimum) {
        // Progress of 1 in 100 on a length of 200 would be 2 pixels; it is raised to 6, the
        // thickness, to show as a round dot.
        filled = std::max(progressThickness,
                          sliderPositionFromValue(option.minimum, option.maximum, option.progress, length));
        const bool backwards = orientation == Qt::Vertical || option.direction == Qt::RightToLeft;
        // Vertical bars fill from the bottom and right-to-left ones from the right; an inverted
        // appearance swaps either case.
        start = backwards != option.invertedAppearance ? length - filled : 0;
    }

    // A text role, such as Good for a finished transfer, colours the bar too.
    const QColor text = option.palette.color(QPalette::WindowText);
    // The intersection cuts off the busy piece while it is partly outside the bar.
    drawTrack(painter, stretchOf(option.rect, orientation, start, filled) & option.rect, orientation, progressThickness,
              text == colorOf(ColorRole::Text, option) ? colorOf(ColorRole::Accent, option) : text);
}

} // namespace ol
