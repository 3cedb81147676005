/*
 * Measures and paints the entries of menus and menu bars, and the underline of tabs. titleIndent
 * is the link between the two halves of a menu item: menuItemSize reserves the width that
 * drawMenuItem then fills, so a change to the columns must reach both. Each item carries the facts
 * about its whole menu that the indent needs, which keeps titles aligned without any shared state.
 */
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

namespace ol {

using namespace painting;

namespace {

constexpr int itemHeight = 28;
constexpr int separatorHeight = 9;
constexpr int columnWidth = Metric::SmallIcon + Gap::Small;
constexpr int narrowestItem = 160;
constexpr QSize dashSize(Gap::Small, 2);
// The mnemonic's ampersand is taken out of the text, but no letter is underlined.
constexpr int labelFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;

/// Where the titles of a menu begin: after its columns of check marks and icons, if it has any.
int titleIndent(const QStyleOptionMenuItem& option)
{
    // A menu with both check marks and icons indents by Gap::Small plus two columns, even for an
    // item that has neither.
    const int columns = (option.menuHasCheckableItems ? 1 : 0) + (option.maxIconWidth > 0 ? 1 : 0);
    return columns == 0 ? Gap::Medium : Gap::Small + columns * columnWidth;
}

void drawLabel(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text, const QColor& color)
{
    painter.setPen(color);
    painter.drawText(rect, labelFlags | static_cast<int>(alignment), text);
}

} // namespace

// Paints from the back to the front: highlight, check mark, icon, submenu arrow, then the texts. A
// separator with text is a section title and runs through the same steps, but is never
// highlighted.
void Style::drawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter)
{
    const QRect& rect = option.rect;
    const bool isSeparator = option.menuItemType == QStyleOptionMenuItem::Separator;
    if (isSeparator && option.text.isEmpty())
        return drawRule(painter, rect, Qt::Horizontal, option);

    // Positions are given as if read from left to right; visualRect mirrors them for the other
    // direction.
    const auto column = [&](int left, int width) {
        return visualRect(option.direction, rect, QRect(rect.left() + left, rect.top(), width, rect.height()));
    };
    const bool selected = !isSeparator && isEnabled(option) && option.state & State_Selected;
    const QColor symbol = inkOf(selected ? ColorRole::Accent : ColorRole::SecondaryText, option);
    if (selected)
        Theme::drawPanel(painter, rect, Metric::RowRadius, colorOf(ColorRole::Selection, option));

    const int indent = titleIndent(option);
    // A full check mark wins over the dash, which stands for a partly checked item.
    if (option.checked)
        drawCheckMark(painter, column(Gap::Small, Metric::SmallIcon), inkOf(ColorRole::Accent, option));
    else if (option.state & State_NoChange)
        painter.fillRect(centered(dashSize, column(Gap::Small, Metric::SmallIcon)), inkOf(ColorRole::Accent, option));
    // The icon takes the last column before the title, wherever that falls: the first if the menu
    // has no check marks, the second if it has.
    option.icon.paint(
        &painter, centered({Metric::SmallIcon, Metric::SmallIcon}, column(indent - columnWidth, Metric::SmallIcon)),
        Qt::AlignCenter, isEnabled(option) ? QIcon::Normal : QIcon::Disabled, option.checked ? QIcon::On : QIcon::Off);
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        drawChevron(painter, column(rect.width() - columnWidth, Metric::SmallIcon),
                    option.direction == Qt::LeftToRight ? Qt::RightArrow : Qt::LeftArrow, symbol);
    }

    QFont font = isSeparator ? Theme::font(TypeStyle::Small) : option.font;
    if (isSeparator || option.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::DemiBold);
    // The title and the shortcut share this rectangle and are set against its opposite sides, so
    // only the width from menuItemSize keeps them apart.
    const QRect label = column(indent, rect.width() - indent - Gap::Medium);
    painter.save();
    painter.setFont(font);
    // Text before the first tab is the title and the rest is the shortcut: "Copy\tCtrl+C" splits
    // into "Copy" and "Ctrl+C". Without a tab the second part is empty.
    drawLabel(painter, label, Qt::AlignLeft, option.text.section(u'\t', 0, 0),
              isSeparator ? colorOf(ColorRole::TertiaryText, option) : inkOf(ColorRole::Text, option));
    drawLabel(painter, label, Qt::AlignRight, option.text.section(u'\t', 1), inkOf(ColorRole::TertiaryText, option));
    painter.restore();
}

QSize Style::menuItemSize(const QStyleOptionMenuItem& option, const QSize& textSize)
{
    if (option.menuItemType == QStyleOptionMenuItem::Separator && option.text.isEmpty())
        return {narrowestItem, separatorHeight};
    // Qt measures no section title, and adds the width of the shortcuts by itself.
    const int title =
        std::max(textSize.width(), option.fontMetrics.horizontalAdvance(option.text.section(u'\t', 0, 0)));
    // The extra column is the one the submenu arrow is drawn in. A short title still gives a width
    // of 160 and a height of 28 or more.
    return {std::max(narrowestItem, titleIndent(option) + title + columnWidth + Gap::Medium),
            std::max(itemHeight, textSize.height() + Gap::Small)};
}

void Style::drawMenuBarItem(const QStyleOptionMenuItem& option, QPainter& painter)
{
    painter.fillRect(option.rect, colorOf(ColorRole::Surface, option));
    // An open or pressed entry is sunken and gets the selection color; one merely pointed at gets
    // a faint veil.
    if (isEnabled(option) && option.state & State_Selected) {
        Theme::drawPanel(painter, option.rect, Metric::RowRadius,
                         option.state & State_Sunken ? colorOf(ColorRole::Selection, option) : veil(option, 0.07));
    }
    // drawLabel changes the pen and does not put it back.
    painter.save();
    drawLabel(painter, option.rect, Qt::AlignHCenter, option.text, inkOf(ColorRole::Text, option));
    painter.restore();
}

void Style::drawTab(const QStyleOptionTab& option, QPainter& painter)
{
    const bool selected = option.state & State_Selected;
    // A tab at rest paints nothing. Otherwise the line takes the lowest 2 pixels: in a tab 30 high
    // it starts 28 below the top.
    if (selected || isHovered(option)) {
        painter.fillRect(option.rect.adjusted(0, option.rect.height() - 2, 0, 0),
                         selected ? inkOf(ColorRole::Accent, option) : veil(option, 0.25));
    }
}

} // namespace ol
