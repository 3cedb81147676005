/*
 * Keeps the state of a make-believe desktop with three windows on two monitors, changes it on
 * input and draws it. The order of `m_windows` is the stacking order, and much hangs on its last
 * element: it is the window that `press` brings forward, `drag` acts on and the single-window look
 * shows. A press decides whether the following drags draw a stroke or move the window, until
 * `release` ends both. Painting only reads the state: monitors first, then windows from back to
 * front, then the notice.
 */
#include "sample_host/session_base/DesktopPicture.h"

#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ol::sample {

namespace {

// The colours of another computer, which owe nothing to our theme.
constexpr QRgb ink = 0x1F2933;
// Six digits are enough for these colours, because `QColor` ignores the alpha byte of a `QRgb` and
// makes them opaque.
constexpr QRgb paper = 0xFAFAF7;
constexpr QRgb slate = 0x1B1F24;
constexpr QRgb chartLine = 0x5EEAD4;

constexpr int titleBarHeight = 36;
constexpr int taskBarHeight = 44;
constexpr int shadowWidth = 8;
constexpr qsizetype longestNotes = 2000;

// Sizes are in pixels, not points, so that text keeps its proportion to the windows whatever the
// resolution of the screen.
QFont fontOfSize(int pixelSize, TypeStyle style = TypeStyle::Body)
{
    QFont font = Theme::font(style);
    font.setPixelSize(pixelSize);
    return font;
}

QRect monitorRect(int number)
{
    return {QPoint(number * DesktopPicture::monitorSize.width(), 0), DesktopPicture::monitorSize};
}

void paintText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& color,
               const QFont& font)
{
    painter.setPen(color);
    painter.setFont(font);
    painter.drawText(rect, flags, text);
}

// Leaves the pen switched off and the brush set, so whoever draws an outline next has to set a
// pen.
void fillRounded(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, 9, 9);
}

// Leaves 24 pixels on either side of the text, but never grows wider than the monitor. Text 300
// wide gives a box of 348, which starts at 465 on the first monitor.
void paintNotice(QPainter& painter, const QRect& monitor, const QString& text)
{
    const QFont font = fontOfSize(20);
    const int width = std::min(QFontMetrics(font).horizontalAdvance(text) + 48, monitor.width());
    const QRect rect(monitor.center().x() - width / 2, monitor.top() + 16, width, 48);
    fillRounded(painter, rect, QColor(0, 0, 0, 215));
    paintText(painter, rect, Qt::AlignCenter, text, Qt::white, font);
}

} // namespace

// The area below the title bar, inside the margins. For a frame of 580 by 380 it measures 540 by
// 312.
QRect DesktopPicture::Window::body() const
{
    return frame.adjusted(20, titleBarHeight + 16, -20, -16);
}

// Has to cover all that `paintWindow` draws, or moving a window would leave traces. The shadow is
// shifted down and reaches 10 pixels below the frame, hence the double margin there.
QRect DesktopPicture::Window::extent() const
{
    return frame.adjusted(-shadowWidth, -shadowWidth, shadowWidth, 2 * shadowWidth);
}

// The result of the search is used unchecked. This holds because `m_windows` starts with one
// window for each program and is only reordered, never shortened.
const DesktopPicture::Window& DesktopPicture::windowOf(Program program) const
{
    return *std::ranges::find(m_windows, program, &Window::program);
}

// `area` merely saves work: windows that do not touch it are skipped, while monitors and notices
// are drawn in any case.
void DesktopPicture::paint(QPainter& painter, const QRect& area, const Look& look) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int number : {0, 1})
        paintMonitor(painter, monitorRect(number), number, look);
    for (const Window& window : m_windows) {
        if (!look.isLocked && window.extent().intersects(area)
            && (!look.showsSingleWindow || &window == &m_windows.last()))
            paintWindow(painter, window);
    }
    // Drawn last and regardless of the look, so a notice also covers windows and the locked
    // screen.
    for (const int number : {0, 1}) {
        if (!m_notice.isEmpty())
            paintNotice(painter, monitorRect(number), m_notice);
    }
}

// The single-window look replaces the wallpaper by a plain colour and drops the task bar. A locked
// monitor has no task bar either, only its two lines of text.
void DesktopPicture::paintMonitor(QPainter& painter, const QRect& monitor, int number, const Look& look)
{
    if (look.showsWallpaper && !look.showsSingleWindow) {
        QLinearGradient sky(monitor.topLeft(), monitor.bottomRight());
        sky.setColorAt(0, QColor(number == 0 ? 0x27496D : 0x3D3A6B));
        sky.setColorAt(1, QColor(number == 0 ? 0x5B8FB9 : 0xB0749B));
        painter.fillRect(monitor, sky);
    } else {
        painter.fillRect(monitor, QColor(0x2B3038));
    }

    if (look.isLocked) {
        paintText(painter, monitor.translated(0, -30), Qt::AlignCenter, u"This computer is locked"_s, Qt::white,
                  fontOfSize(44, TypeStyle::Title));
        paintText(painter, monitor.translated(0, 30), Qt::AlignCenter, u"Click or press a key to unlock it"_s,
                  Qt::white, fontOfSize(20));
    } else if (!look.showsSingleWindow) {
        const QRect bar = monitor.adjusted(0, monitor.height() - taskBarHeight, 0, 0);
        painter.fillRect(bar, QColor(10, 18, 28, 205));
        paintText(painter, bar.adjusted(20, 0, -20, 0), Qt::AlignVCenter, u"Monitor %1"_s.arg(number + 1), Qt::white,
                  fontOfSize(16, TypeStyle::Strong));
        if (look.showsHint) {
            paintText(painter, bar.adjusted(20, 0, -20, 0), Qt::AlignVCenter | Qt::AlignRight,
                      u"Drag a window, type a note or draw a sketch"_s, QColor(0xC5D0DC), fontOfSize(16));
        }
    }
}

void DesktopPicture::paintWindow(QPainter& painter, const Window& window) const
{
    const bool isDark = window.program == Program::Activity;
    const bool isInFront = &window == &m_windows.last();
    const QRect titleBar(window.frame.topLeft(), QSize(window.frame.width(), titleBarHeight));

    // Three faint layers lie over one another, so the shadow is darkest near the frame and fades
    // outwards. The widest reaches 7 pixels to the sides, 4 up and 10 down.
    for (const int spread : {2, 4, 7})
        fillRounded(painter, window.frame.adjusted(-spread, 3 - spread, spread, 3 + spread), QColor(0, 0, 0, 14));
    fillRounded(painter, window.frame, QColor(isDark ? slate : paper));

    painter.save();
    // Fills the whole frame again, but only the title bar lets it through. That gives round
    // corners at the top and a straight lower edge. Intersecting keeps any clip the caller has
    // set.
    painter.setClipRect(titleBar, Qt::IntersectClip);
    fillRounded(painter, window.frame, QColor(isDark ? 0x39414B : 0xD9DEE3));
    paintText(painter, titleBar, Qt::AlignCenter, window.title, QColor(isDark ? paper : ink),
              fontOfSize(16, isInFront ? TypeStyle::Strong : TypeStyle::Body));
    painter.restore();

    painter.save();
    const QRect body = window.body();
    painter.setClipRect(body, Qt::IntersectClip);
    switch (window.program) {
    case Program::Notes: {
        // The bar stands for the text cursor and appears only while the notes are in front.
        const QString text = isInFront ? m_notes + u'|' : m_notes;
        const QFont font = fontOfSize(m_notesTextSize);
        // Once the wrapped text is taller than the window it is aligned to the bottom, so the end,
        // where typing happens, stays in view and the clip cuts off the beginning.
        const bool overflows = QFontMetrics(font).boundingRect(body, Qt::TextWordWrap, text).height() > body.height();
        paintText(painter, body, Qt::TextWordWrap | (overflows ? Qt::AlignBottom : Qt::AlignTop), text, QColor(ink),
                  font);
        break;
    }
    case Program::Activity:
        paintChart(painter, body);
        break;
    case Program::Sketch:
        if (m_strokes.isEmpty())
            paintText(painter, body, Qt::AlignCenter, u"Hold a mouse button to draw"_s, Qt::gray, fontOfSize(19));
        painter.setPen(QPen(QColor(0xC2410C), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Strokes are stored relative to the body's corner, which makes them move along with the
        // window.
        for (const QPolygon& stroke : m_strokes)
            painter.drawPolyline(stroke.translated(body.topLeft()));
        break;
    }
    painter.restore();
}

// The curve is computed from `m_tick` alone, with no stored history. One tick equals one step of 4
// pixels, so each tick shifts the curve to the left by that much. The load stays between 0.08 and
// 0.76, and so inside the area.
void DesktopPicture::paintChart(QPainter& painter, const QRect& area) const
{
    constexpr int step = 4;
    const auto load = [this](int x) {
        const double time = m_tick + double(x) / step;
        return 0.42 + 0.2 * std::sin(time / 11) + 0.1 * std::sin(time / 3.7) + 0.04 * std::sin(time / 1.3);
    };

    QPolygonF line;
    for (int x = 0; x <= area.width(); x += step)
        line.append(QPointF(area.left() + x, area.bottom() - load(x) * area.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::mix(QColor(slate), QColor(chartLine), 0.15));
    // The two lower corners are added to a copy. `line` itself stays open, so the stroke below
    // follows only the curve.
    painter.drawPolygon(QPolygonF(line) << QRectF(area).bottomRight() << QRectF(area).bottomLeft());
    painter.setPen(QPen(QColor(chartLine), 2));
    painter.drawPolyline(line);
    paintText(painter, area, Qt::AlignTop | Qt::AlignRight, u"Processor %1 %"_s.arg(qRound(100 * load(area.width()))),
              QColor(paper), fontOfSize(17));
}

QRect DesktopPicture::advance()
{
    ++m_tick;
    return windowOf(Program::Activity).body();
}

// Searches from the front, so the topmost window under the pointer wins; the shadow does not
// count. A press beside all windows changes nothing and returns an empty rectangle.
QRect DesktopPicture::press(QPoint position)
{
    const auto hit = std::find_if(m_windows.crbegin(), m_windows.crend(),
                                  [position](const Window& window) { return window.frame.contains(position); });
    if (hit == m_windows.crend())
        return {};

    // Taken before the reordering, because the former front window also changes: its title loses
    // its weight and the notes lose their cursor.
    const QRect formerFront = m_windows.last().extent();
    // Turns the reverse iterator into an index. With three windows, a hit on the backmost gives 1
    // - 1 = 0, which is moved to index 2.
    m_windows.move(m_windows.crend() - hit - 1, m_windows.size() - 1);
    const Window& front = m_windows.last();
    m_isSketching = front.program == Program::Sketch && front.body().contains(position);
    // Only the body of the sketch pad starts a stroke. Everywhere else, even on the text of the
    // notes, the press takes hold of the window.
    if (m_isSketching)
        m_strokes.append(QPolygon{position - front.body().topLeft()});
    else
        m_grip = position - front.frame.topLeft();
    return formerFront | front.extent();
}

QRect DesktopPicture::drag(QPoint position)
{
    Window& front = m_windows.last();
    if (m_isSketching) {
        m_strokes.last().append(position - front.body().topLeft());
        return front.body();
    }
    if (!m_grip)
        return {};

    // Both the old and the new place have to be drawn again, shadow included.
    const QRect before = front.extent();
    front.frame.moveTopLeft(position - *m_grip);
    return before | front.extent();
}

void DesktopPicture::release()
{
    m_grip.reset();
    m_isSketching = false;
}

// Beyond the limits further notches have no effect: 39 plus 3 stays at 40.
QRect DesktopPicture::scroll(int notches)
{
    m_notesTextSize = std::clamp(m_notesTextSize + notches, 12, 40);
    return windowOf(Program::Notes).body();
}

// Goes to the notes whichever window is in front. Enter is handled by its key, since its text is a
// control character that the printable check would drop.
QRect DesktopPicture::type(int key, const QString& text)
{
    if (key == Qt::Key_Backspace)
        m_notes.chop(1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_notes += u'\n';
    else if (!text.isEmpty() && text.front().isPrint())
        m_notes += text;
    // Keeps the end of the text, so the oldest characters are lost once the limit is passed.
    m_notes = m_notes.right(longestNotes);
    return windowOf(Program::Notes).body();
}

QRect DesktopPicture::setNotice(const QString& text)
{
    m_notice = text;
    return bounds;
}

} // namespace ol::sample
