/*
 * Paints one command as a row, with an optional icon, a title and an optional second line, and
 * wraps the same painting in a push button. The table's delegate and ActionRowButton each fill in
 * the struct afresh for every paint, so it keeps no state between calls. Layout works on one
 * rectangle that shrinks as the icon and the margins are taken off it.
 */
#include "partner_list/detail/actions/OLPartnerListPopoverActionItemRowView.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/assets/IconContext.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/theme/Theme.h"

#include <QPainter>

namespace ol {

int OLPartnerListPopoverActionItemRowView::height()
{
    const auto lineHeight = [](TypeStyle style) { return QFontMetrics(Theme::font(style)).height(); };
    // Both line heights count even for a row without a subtitle, so all rows of a table are
    // equally high.
    return lineHeight(TypeStyle::Strong) + lineHeight(TypeStyle::Small) + 2 * Gap::Small;
}

void OLPartnerListPopoverActionItemRowView::paint(QPainter& painter, const QRect& rect, const QPalette& palette) const
{
    painter.save();
    if (isEmphasized)
        Theme::drawPanel(painter, rect, Metric::ControlRadius, Theme::color(ColorRole::Selection, palette));
    if (showsFocusRing)
        Theme::drawFocusRing(painter, rect, palette);

    QRect rest = rect.adjusted(Gap::Medium, 0, -Gap::Medium, 0);
    if (!icon.isNull()) {
        const IconContext context(palette);
        // QRect::center() rounds up the screen by a pixel when the height is even, which the 1
        // makes up for. In a row 40 high from y 0 the center is 19, so an icon 20 high would start
        // at 10 and leave 10 below.
        icon.paint(&painter, {rest.left(), rest.center().y() - Metric::Icon / 2 + 1, Metric::Icon, Metric::Icon});
        rest.setLeft(rest.left() + Metric::Icon + Gap::Medium);
    }

    const auto drawLine = [&](const QString& text, TypeStyle style, ColorRole role, Qt::Alignment alignment) {
        painter.setFont(Theme::font(style));
        painter.setPen(Theme::color(role, palette));
        // Text wider than what the icon leaves ends in an ellipsis.
        painter.drawText(rest, int(alignment | Qt::TextSingleLine),
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, rest.width()));
    };
    if (subtitle.isEmpty()) {
        drawLine(title, TypeStyle::Strong, ColorRole::Text, Qt::AlignVCenter);
    } else {
        rest.adjust(0, Gap::Small, 0, -Gap::Small);
        drawLine(title, TypeStyle::Strong, ColorRole::Text, Qt::AlignTop);
        drawLine(subtitle, TypeStyle::Small, ColorRole::SecondaryText, Qt::AlignBottom);
    }
    painter.restore();
}

ActionRowButton::ActionRowButton(const QString& glyph)
{
    setIcon(ol::icon(glyph, ColorRole::Accent));
    // Makes Qt repaint on enter and leave, which the emphasis in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    // Keeps Return in a dialog from pressing this button as its default.
    setAutoDefault(false);
    setFixedHeight(Metric::ControlHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ActionRowButton::minimumSizeHint() const
{
    // The width may shrink to nothing, since the title is elided and need not fit.
    return {0, Metric::ControlHeight};
}

bool ActionRowButton::hitButton(const QPoint& position) const
{
    // The whole row is drawn as the button, so all of it takes clicks.
    return rect().contains(position);
}

void ActionRowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The title is drawn as plain text, so the escaping meant for QPushButton's own mnemonics has
    // to come off first.
    const OLPartnerListPopoverActionItemRowView row{.icon = icon(),
                                                    .title = unescapeMnemonics(text()),
                                                    .isEmphasized = underMouse() || isDown(),
                                                    .showsFocusRing = Theme::showsFocusRing(this)};
    row.paint(painter, rect(), palette());
}

} // namespace ol
