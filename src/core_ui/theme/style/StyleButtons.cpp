/*
 * Measures and paints push buttons, tool buttons, check boxes and radio buttons. Options of either
 * button type are first turned into a Face, which holds the icon, text, font and kind. The size
 * functions and drawFace() both work from it, so a button is measured with the same gaps and font
 * it is drawn with. A button's panel is painted before its face, and both take their colours from
 * its kind. Check boxes and radio buttons share drawIndicator(), which paints the box or circle
 * and returns the colour for the mark that the caller puts on top.
 */
#include "core_ui/assets/IconContext.h"
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>

namespace ol {

using namespace painting;

namespace {

constexpr int iconGap = 6;

/// What stands on a push or tool button, and how it is arranged.
struct Face {
    ButtonKind kind = ButtonKind::Normal;
    QIcon icon;
    QSize iconSize;
    QString text;
    QFont font;
    bool hasChevron = false;
    bool textUnderIcon = false;

    // Without an icon the size counts as zero, even if the option carries an icon size, so no room
    // is kept for a missing picture.
    QSize pictureSize() const { return icon.isNull() ? QSize(0, 0) : iconSize; }
    QSize textSize() const
    {
        // The flag leaves the mnemonic's ampersand out of the measure, so "&Save" is as wide as
        // "Save". drawFace() hides it in the same way.
        return text.isEmpty() ? QSize(0, 0) : QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    }
    // A gap is needed only between an icon and a text. With either one missing it is zero, and the
    // one that remains stays centred.
    int gap() const { return icon.isNull() || text.isEmpty() ? 0 : textUnderIcon ? 2 : iconGap; }
    // Includes the space before the arrow, which is why it is wider beside a text than on its own.
    int chevronWidth() const { return !hasChevron ? 0 : text.isEmpty() ? Gap::Medium : Gap::Large; }

    // The space on one side of the content; buttonSize() adds it twice. A link has none, so it
    // lines up with the text around it.
    int padding() const
    {
        if (kind == ButtonKind::Link)
            return 0;
        if (text.isEmpty())
            return 5;
        return kind == ButtonKind::Flat ? Gap::Small : 14;
    }

    // With an icon of 16 by 16, a text of 40 by 15 and no chevron, the content is 16 + 6 + 40 = 62
    // wide and 16 high. With the text under the icon it is 40 wide and 16 + 2 + 15 = 33 high.
    QSize contentSize() const
    {
        const QSize picture = pictureSize();
        const QSize title = textSize();
        if (textUnderIcon)
            return {std::max(picture.width(), title.width()) + chevronWidth(),
                    picture.height() + gap() + title.height()};
        return {picture.width() + gap() + title.width() + chevronWidth(), std::max(picture.height(), title.height())};
    }

    // Except for links, neither side falls below the control height, so a button with just a small
    // icon comes out square.
    QSize buttonSize() const
    {
        const QSize content = contentSize();
        if (kind == ButtonKind::Link)
            return content + QSize(0, Gap::Tiny);
        return (content + QSize(2 * padding(), Gap::Small)).expandedTo({Metric::ControlHeight, Metric::ControlHeight});
    }
};

// A real button takes its kind from Theme, whatever the option says. The fallback counts only if
// the widget is null or is not a QAbstractButton.
ButtonKind kindOf(const QWidget* widget, ButtonKind fallback)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button ? Theme::buttonKind(button) : fallback;
}

// Collects what both button types have in common and depends on the widget, not the option. The
// overloads of faceOf() fill in the rest.
Face plainFace(const QWidget* widget, ButtonKind fallback)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    Face face{.kind = kindOf(widget, fallback),
              .font = widget ? widget->font() : QApplication::font(),
              .hasChevron = button && Theme::showsChevron(button)};
    // Only a normal weight is raised, so a font made bold or light on purpose keeps its weight.
    // Links stay at normal weight, like running text.
    if (face.kind != ButtonKind::Link && face.font.weight() == QFont::Normal)
        face.font.setWeight(QFont::Medium);
    return face;
}

Face faceOf(const QStyleOptionButton& option, const QWidget* widget)
{
    Face face = plainFace(widget, option.features & QStyleOptionButton::Flat ? ButtonKind::Flat : ButtonKind::Normal);
    face.icon = option.icon;
    face.iconSize = option.iconSize;
    face.text = option.text;
    // The arrow appears if either Theme or the option asks for it.
    face.hasChevron |= option.features.testFlag(QStyleOptionButton::HasMenu);
    return face;
}

bool isSplit(const QStyleOptionToolButton& option)
{
    return option.features.testFlag(QStyleOptionToolButton::MenuButtonPopup);
}

Face faceOf(const QStyleOptionToolButton& option, const QWidget* widget)
{
    Face face = plainFace(widget, ButtonKind::Flat);
    if (option.toolButtonStyle != Qt::ToolButtonTextOnly)
        face.icon = option.icon;
    // The text is used even in the icon-only style if there is no icon, or the button would be
    // blank.
    if (option.toolButtonStyle != Qt::ToolButtonIconOnly || option.icon.isNull())
        face.text = option.text;
    face.iconSize = option.iconSize;
    face.textUnderIcon = option.toolButtonStyle == Qt::ToolButtonTextUnderIcon;
    // A split button has its arrow in a part of its own, which drawToolButton() paints. A chevron
    // here as well would show two.
    face.hasChevron = !isSplit(option) && (face.hasChevron || option.features & QStyleOptionToolButton::HasMenu);
    return face;
}

QColor titleColor(ButtonKind kind, const QStyleOption& option)
{
    switch (kind) {
    case ButtonKind::Accent:
        // Disabled, it loses its fill, and its title must still read on the veil that stands in for it.
        return colorOf(isEnabled(option) ? ColorRole::TextOnAccent : ColorRole::TertiaryText, option);
    case ButtonKind::Destructive:
        return inkOf(ColorRole::Bad, option);
    case ButtonKind::Link:
        return inkOf(ColorRole::Accent, option);
    default:
        // Normal and flat buttons end up here. Their title turns to the accent colour while they
        // are checked.
        return option.state & QStyle::State_On ? inkOf(ColorRole::Accent, option)
                                               : option.palette.color(QPalette::ButtonText);
    }
}

/// Icons and chevrons are quieter than a title, unless that has a colour of its own.
QColor symbolColor(ButtonKind kind, const QStyleOption& option)
{
    const QColor title = titleColor(kind, option);
    // The colours are compared by value. A title in the plain text colour gets a secondary symbol,
    // while a red or accent title passes its own colour on, so icon and title match.
    return title == colorOf(ColorRole::Text, option) ? colorOf(ColorRole::SecondaryText, option) : title;
}

// Lays out the content as a block in the middle of the bounds, then cuts pieces off it: the
// chevron from the right, the icon from the left or top. The title gets what remains, so this
// order matters.
void drawFace(const Face& face, const QRect& bounds, const QStyleOption& option, QPainter& painter)
{
    // The layout is worked out from left to right throughout, and each rectangle is mirrored only
    // as it is painted.
    const auto mirrored = [&](const QRect& rect) { return QStyle::visualRect(option.direction, bounds, rect); };
    const QColor symbol = symbolColor(face.kind, option);
    const int margin = face.text.isEmpty() ? 0 : std::min(face.padding(), Gap::Tiny);
    // Only the width is limited to the bounds. QWIDGETSIZE_MAX leaves the height as it is, so
    // content that is too tall sticks out evenly above and below.
    QRect content = centered(face.contentSize().boundedTo({bounds.width() - 2 * margin, QWIDGETSIZE_MAX}), bounds);

    if (face.hasChevron) {
        // The arrow takes the last 10 pixels: content 70 wide starting at 0 puts it at 60 to 69.
        // The rest of the chevron's width is the space before it.
        drawDropArrow(painter, mirrored(content.adjusted(content.width() - 10, 0, 0, 0)), symbol);
        content.adjust(0, 0, -face.chevronWidth(), 0);
    }
    if (!face.icon.isNull()) {
        // The conditional chooses which member is assigned: forcedColor on an accent button,
        // neutralColor on the others. The context must still be in scope when the icon is painted
        // below.
        IconContext icons(option.palette);
        (face.kind == ButtonKind::Accent ? icons.forcedColor : icons.neutralColor) = symbol;
        // The direction is fixed on purpose. mirrored() flips the slot when it is painted, and
        // passing the option's direction here would flip it twice.
        const QRect slot = QStyle::alignedRect(
            Qt::LeftToRight, face.textUnderIcon ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignLeft | Qt::AlignVCenter,
            face.iconSize, content);
        face.icon.paint(&painter, mirrored(slot), Qt::AlignCenter, isEnabled(option) ? QIcon::Normal : QIcon::Disabled,
                        option.state & QStyle::State_On ? QIcon::On : QIcon::Off);
        // QRect's right and bottom are the last pixels inside, hence the + 1. An icon 16 wide at
        // 10 ends at 25, so with a gap of 6 the title starts at 32.
        if (face.textUnderIcon)
            content.setTop(slot.bottom() + 1 + face.gap());
        else
            content.setLeft(slot.right() + 1 + face.gap());
    }

    QFont font = face.font;
    // An underline does not change how wide the text is, so the sizes measured with the face's own
    // font still hold.
    font.setUnderline(face.kind == ButtonKind::Link && (isHovered(option) || hasKeyboardFocus(option)));
    const bool fits = face.textSize().width() <= content.width();
    painter.save();
    painter.setFont(font);
    painter.setPen(titleColor(face.kind, option));
    // The ampersand is left out of the elided width and hidden in the drawing, so neither shows it
    // nor counts it.
    painter.drawText(
        mirrored(content), Qt::AlignCenter | Qt::TextHideMnemonic | Qt::TextDontClip,
        fits ? face.text
             : QFontMetrics(font).elidedText(face.text, Qt::ElideRight, content.width(), Qt::TextShowMnemonic));
    painter.restore();
}

void drawButtonPanel(ButtonKind kind, const QStyleOption& option, QPainter& painter)
{
    const bool pressed = option.state.testFlag(QStyle::State_Sunken);
    const bool checked = option.state.testFlag(QStyle::State_On);
    // Pressed wins over hovered, as a pressed button is usually under the mouse too.
    const double emphasis = pressed ? 0.14 : isHovered(option) ? 0.07 : 0;
    // Moves a fill towards the text colour. An accent fill needs a stronger push to show a change:
    // pressed it is mixed by 2.5 * 0.14 = 0.35, any other fill by 0.7 * 0.14 = 0.098. At rest the
    // share is zero.
    const auto emphasised = [&](ColorRole role) {
        return Theme::mix(colorOf(role, option), colorOf(ColorRole::Text, option),
                          role == ColorRole::Accent ? 2.5 * emphasis : 0.7 * emphasis);
    };
    const auto panel = [&](const QColor& fill, const QColor& border = {}) {
        Theme::drawPanel(painter, option.rect, Metric::ControlRadius, fill, border);
    };

    switch (kind) {
    case ButtonKind::Accent:
        panel(isEnabled(option) ? emphasised(ColorRole::Accent) : veil(option, 0.08));
        break;
    case ButtonKind::Normal:
    case ButtonKind::Destructive:
        panel(emphasised(checked ? ColorRole::Selection : ColorRole::Surface), colorOf(ColorRole::Border, option));
        break;
    case ButtonKind::Flat:
        // An unchecked flat button has no fill of its own, just a veil whose strength is 0 at
        // rest, 0.07 under the mouse and 0.14 when pressed.
        panel(checked ? emphasised(ColorRole::Selection) : veil(option, emphasis));
        break;
    case ButtonKind::Link:
        // It has no padding in which a ring could stand.
        if (hasKeyboardFocus(option))
            Theme::drawPanel(painter, option.rect, Metric::RowRadius, colorOf(ColorRole::Selection, option));
        return;
    }

    if (!hasKeyboardFocus(option))
        return;
    Theme::drawFocusRing(painter, option.rect, option.palette);
    // On an accent fill a second outline is drawn inside the ring, in the title's colour. It is
    // inset by the ring's width and its radius is smaller by the same amount, so the two curves
    // run parallel.
    if (kind == ButtonKind::Accent) {
        constexpr int inset = Metric::FocusRingWidth;
        Theme::drawPanel(painter, option.rect.adjusted(inset, inset, -inset, -inset), Metric::ControlRadius - inset, {},
                         colorOf(ColorRole::TextOnAccent, option));
    }
}

/// The box or circle of a check box or radio button; gives the colour for its mark.
QColor drawIndicator(const QStyleOption& option, QPainter& painter, bool marked, double radius)
{
    const QRect box = centered({indicatorSize, indicatorSize}, option.rect);
    const QColor surface = colorOf(ColorRole::Surface, option);
    // Disabled is tested first, so a disabled box looks the same marked or not, and just the mark
    // on top tells them apart.
    if (!isEnabled(option)) {
        Theme::drawPanel(painter, box, radius, veil(option, 0.06), veil(option, 0.18));
    } else if (marked) {
        Theme::drawPanel(painter, box, radius,
                         Theme::mix(colorOf(ColorRole::Accent, option), colorOf(ColorRole::Text, option),
                                    isHovered(option) ? 0.18 : 0));
    } else {
        Theme::drawPanel(painter, box, radius,
                         option.state & QStyle::State_Sunken ? colorOf(ColorRole::Selection, option) : surface,
                         colorOf(isHovered(option) ? ColorRole::Accent : ColorRole::TertiaryText, option));
    }
    return inkOf(ColorRole::TextOnAccent, option);
}

} // namespace

void Style::drawPushButtonPanel(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget)
{
    // The panel needs only the kind, but takes it from faceOf() so that it cannot differ from the
    // one the label uses.
    drawButtonPanel(faceOf(option, widget).kind, option, painter);
}

void Style::drawPushButtonLabel(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget)
{
    drawFace(faceOf(option, widget), option.rect, option, painter);
}

QSize Style::pushButtonSize(const QStyleOptionButton& option, const QWidget* widget)
{
    const Face face = faceOf(option, widget);
    // Titled boxes are at least 64 wide, so short titles do not give tiny buttons: content 20 wide
    // would make 20 + 28 = 48 and is widened to 64. Flat buttons, links and buttons without text
    // keep their own width.
    const bool isTitledBox = !face.text.isEmpty() && face.kind != ButtonKind::Link && face.kind != ButtonKind::Flat;
    return face.buttonSize().expandedTo({isTitledBox ? 64 : 0, 0});
}

void Style::drawToolButtonPanel(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    drawButtonPanel(kindOf(widget, option.state & State_AutoRaise ? ButtonKind::Flat : ButtonKind::Normal), option,
                    painter);
}

void Style::drawToolButton(const QStyleOptionToolButton& option, QPainter& painter, const QWidget* widget) const
{
    const Face face = faceOf(option, widget);
    // A tab bar's scroll buttons lie on top of its tabs.
    if (widget && qobject_cast<const QTabBar*>(widget->parentWidget()))
        painter.fillRect(option.rect, colorOf(ColorRole::Window, option));
    // The panel spans the whole button, menu part included, so both halves of a split button share
    // one shape.
    drawButtonPanel(face.kind, option, painter);

    const QColor symbol = symbolColor(face.kind, option);
    if (isSplit(option)) {
        const QRect menu = subControlRect(CC_ToolButton, &option, SC_ToolButtonMenu, widget);
        // The dividing line belongs on the side of the menu part that faces the button, which is
        // its right side when the layout runs from right to left.
        const int edge = option.direction == Qt::LeftToRight ? menu.left() : menu.right();
        // A flat button shows the line only under the mouse, as it has no outline at rest. The
        // line stops 7 pixels short at either end: a part 32 high gets a line of 18.
        if (face.kind != ButtonKind::Flat || isHovered(option))
            drawRule(painter, QRect(edge, menu.top() + 7, 1, menu.height() - 14), Qt::Vertical, option);
        drawDropArrow(painter, menu, symbol);
    }

    // The face is centred in the button part alone, so a menu part does not push it off centre.
    const QRect button = subControlRect(CC_ToolButton, &option, SC_ToolButton, widget);
    if (option.features.testFlag(QStyleOptionToolButton::Arrow) && face.text.isEmpty())
        drawChevron(painter, button, option.arrowType, symbol);
    else
        drawFace(face, button, option, painter);
}

QSize Style::toolButtonSize(const QStyleOptionToolButton& option, const QWidget* widget)
{
    // The menu part is added here because the face of a split button has no chevron and so leaves
    // no room for one.
    return faceOf(option, widget).buttonSize() + QSize(isSplit(option) ? splitButtonWidth : 0, 0);
}

void Style::drawCheckBox(const QStyleOption& option, QPainter& painter)
{
    const QColor mark = drawIndicator(option, painter, option.state & (State_On | State_NoChange), Metric::RowRadius);
    // The partial state is tested before the checked one, so it wins if both are set. It shows a
    // dash of 8 by 2, whose radius of 1 rounds its ends.
    if (option.state & State_NoChange)
        Theme::drawPanel(painter, centered({8, 2}, option.rect), 1, mark);
    else if (option.state & State_On)
        drawCheckMark(painter, centered({indicatorSize, indicatorSize}, option.rect), mark);
}

void Style::drawRadioButton(const QStyleOption& option, QPainter& painter)
{
    // A radius of half the size turns the box into a circle. The dot below does the same, with 6
    // by 6 and a radius of 3.
    const QColor mark = drawIndicator(option, painter, option.state & State_On, indicatorSize / 2.0);
    if (option.state & State_On)
        Theme::drawPanel(painter, centered({6, 6}, option.rect), 3, mark);
}

} // namespace ol
