/*
 * Draws a push button in its own colour. While that colour resolves to an invalid one, QPushButton
 * paints as usual; otherwise the panel, focus ring, icon and title are drawn here, with one
 * readable ink for ring, title and the tint of hover and press.
 */
#include "core_ui/controls/OLFlatButton.h"

#include "core_ui/controls/PlainText.h"
#include "core_ui/theme/Theme.h"

#include <QPainter>
#include <QStyle>

namespace ol {

OLFlatButton::OLFlatButton(const QString& title, QWidget* parent)
    : QPushButton(escapeMnemonics(title), parent)
{
    setAutoDefault(false);
    // Makes Qt repaint when the pointer enters or leaves, which the hover tint in paintEvent()
    // relies on.
    setAttribute(Qt::WA_Hover);
    Theme::setButtonKind(this, ButtonKind::Flat);
}

QColor OLFlatButton::color() const
{
    return m_color.resolve(palette());
}

void OLFlatButton::setColor(Paint color)
{
    m_color = color;
    // A filled button has the padding of one.
    Theme::setButtonKind(this, color == Paint() ? ButtonKind::Flat : ButtonKind::Accent);
    update();
}

void OLFlatButton::paintEvent(QPaintEvent* event)
{
    if (!color().isValid()) {
        QPushButton::paintEvent(event);
        return;
    }

    const QColor ink = m_color.readableText(palette());
    // Down or checked wins over hover, and a checked button keeps its tint while disabled; hover
    // counts only when enabled.
    const double emphasis = isDown() || isChecked() ? 0.2 : isEnabled() && underMouse() ? 0.1 : 0;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    Theme::drawPanel(painter, rect(), Metric::ControlRadius, Theme::mix(color(), ink, emphasis));
    if (Theme::showsFocusRing(this))
        Theme::drawPanel(painter, rect().adjusted(2, 2, -2, -2), Metric::ControlRadius - 2, {}, ink);

    // Icon and title are centred as one block, with a gap only if both are there. The icon takes
    // the leading side, which is the right one in right-to-left layouts.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + (text().isEmpty() ? 0 : Gap::Tiny);
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const QRect content =
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {iconWidth + textWidth, height()}, rect());
    icon().paint(&painter,
                 QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, iconSize(), content));
    painter.setPen(ink);
    painter.drawText(content, Qt::AlignRight | Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip, text());
}

} // namespace ol
