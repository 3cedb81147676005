/*
 * Draws one sidebar entry from a Face that its owner sets as a whole. The button's own width
 * chooses between a layout with a title and a compact one with only picture and badge. pictureRect
 * and badgeRect compute boxes for left-to-right, and paintEvent mirrors them where needed. It
 * paints highlight, picture, title, badge and focus ring in that order, so a compact badge lies
 * over the picture.
 */
#include "core_ui/sidebar/SidebarButton.h"

#include "core_ui/assets/IconContext.h"
#include "core_ui/controls/Keys.h"
#include "core_ui/controls/OLBadge.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/theme/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace ol {

namespace {

constexpr int Padding = 10;
// At 99 the title is left out, at 100 it is drawn.
constexpr int NarrowestWithTitle = 100;
/// How much of the ground shows around a compact badge, to set it off the picture that it overlaps.
constexpr int BadgeRing = 2;

} // namespace

SidebarButton::SidebarButton()
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    // Ignored lets the layout give the row any width, whatever the hint says, so it can shrink
    // with the sidebar.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void SidebarButton::setFace(const Face& face)
{
    m_face = face;
    setChecked(face.isSelected);
    setAccessibleName(face.title);
    setAccessibleDescription(face.badgeText);
    updateGeometry();
    update();
}

QSize SidebarButton::sizeHint() const
{
    const int picture = m_face.account ? Metric::LargeIcon : Metric::Icon;
    // The title does not count towards the width, because it is elided to whatever room there is.
    return {picture + 2 * Padding, std::max(picture, fontMetrics().height()) + 2 * Gap::Small};
}

bool SidebarButton::event(QEvent* event)
{
    // Set just before the base class handles the event, so that it suits the current width: a
    // tooltip is needed only while the title is not drawn.
    if (event->type() == QEvent::ToolTip)
        setToolTip(isCompact() ? plainToolTip(m_face.title) : QString());
    return QAbstractButton::event(event);
}

void SidebarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In a right-to-left button 200 wide, a box 20 wide at 10 moves to 170.
    const auto mirrored = [this](const QRect& box) { return QStyle::visualRect(layoutDirection(), rect(), box); };

    if (const std::optional<ColorRole> highlight = highlightRole())
        Theme::drawPanel(painter, rect(), Metric::ControlRadius, Theme::color(*highlight, this));

    if (m_face.account) {
        paintAccountImage(painter, mirrored(pictureRect()), *m_face.account, palette());
    } else {
        IconContext context(palette());
        if (m_face.isSelected)
            context.forcedColor = Theme::color(ColorRole::Accent, this);
        m_face.image.paint(&painter, mirrored(pictureRect()));
    }

    if (!isCompact()) {
        QRect box = rect();
        // QRect::right() is the last pixel inside, hence the 1. Without a badge, badgeRect is an
        // empty box at the trailing padding, so the title gets that room as well.
        box.setLeft(pictureRect().right() + 1 + Padding);
        box.setRight(badgeRect().left() - Gap::Tiny);
        painter.setFont(Theme::font(m_face.isSelected || m_face.account ? TypeStyle::Strong : TypeStyle::Body));
        painter.setPen(Theme::color(ColorRole::Text, this));
        painter.drawText(mirrored(box), Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_face.title, Qt::ElideRight, box.width()));
    }

    if (!m_face.badgeText.isEmpty()) {
        const QRect badge = mirrored(badgeRect());
        if (isCompact()) {
            // The ring repeats the ground of the entry, the sidebar's colour and then any
            // highlight, so it looks like a gap between badge and picture.
            const QRect ring = badge.adjusted(-BadgeRing, -BadgeRing, BadgeRing, BadgeRing);
            Theme::drawPanel(painter, ring, ring.height() / 2.0, Theme::color(ColorRole::Sidebar, this));
            if (const std::optional<ColorRole> highlight = highlightRole())
                Theme::drawPanel(painter, ring, ring.height() / 2.0, Theme::color(*highlight, this));
        }
        paintBadge(painter, badge, m_face.badgeText, palette());
    }
    if (Theme::showsFocusRing(this))
        Theme::drawFocusRing(painter, rect(), palette());
}

void SidebarButton::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(*event))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

std::optional<ColorRole> SidebarButton::highlightRole() const
{
    // Selected or pressed wins over hovered; with none of them no panel is drawn.
    if (m_face.isSelected || isDown())
        return ColorRole::Selection;
    return underMouse() ? std::optional(ColorRole::Hover) : std::nullopt;
}

bool SidebarButton::isCompact() const
{
    return width() < NarrowestWithTitle;
}

QRect SidebarButton::pictureRect() const
{
    const int side = m_face.account ? Metric::LargeIcon : Metric::Icon;
    return {isCompact() ? (width() - side) / 2 : Padding, (height() - side) / 2, side, side};
}

QRect SidebarButton::badgeRect() const
{
    if (!isCompact()) {
        const QSize size = m_face.badgeText.isEmpty() ? QSize(0, 0) : badgeSize(m_face.badgeText);
        return {QPoint(width() - Padding - size.width(), (height() - size.height()) / 2), size};
    }

    // Tight, and out on the picture's upper trailing corner as far as the entry allows, so that the picture stays
    // recognisable under it; the account's presence at the lower corner stays clear.
    const QSize size = m_face.badgeText.isEmpty() ? QSize(0, 0) : tightBadgeSize(m_face.badgeText);
    const QRect picture = pictureRect();
    // Take an entry of 48 by 40, a picture of 20 and a badge of 16 by 12. The picture spans 14 to
    // 34, the overlap is 3, and left is the smaller of 31 and 30, so 30; top is 10 - 6 = 4.
    const int overlap = size.height() / 4;
    const int left = std::min(picture.right() + 1 - overlap, width() - BadgeRing - size.width());
    const int top = std::max(picture.top() - size.height() / 2, BadgeRing);
    // A badge too wide for the entry would get a negative left; it starts at BadgeRing instead and
    // runs over the trailing edge.
    return {QPoint(std::max(left, BadgeRing), top), size};
}

} // namespace ol
