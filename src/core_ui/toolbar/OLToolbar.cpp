/*
 * Lays out a row of items and moves those that do not fit into a menu behind an overflow button.
 * Changes to the items, their size hints or the bar's size all lead to arrange, which picks the
 * items to show, hands them to place for their geometry, and keeps the rest in m_overflowItems.
 * makeOverflowMenu reads that list to build the menu. The order of m_items is the order on the
 * bar, in the menu and, by way of updateTabOrder, for the Tab key.
 */
#include "core_ui/toolbar/OLToolbar.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/toolbar/ToolbarTexts.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace ol {

namespace {

constexpr int Margin = Gap::Medium;
constexpr int Spacing = Gap::Small;
/// A label elides down to this before any item moves to the overflow menu.
constexpr int MinLabelWidth = 96;

bool isFlexible(const OLToolbarItem* item)
{
    return item->parameter().type == ToolbarItemType::FlexibleSpace;
}

int naturalWidth(const OLToolbarItem* item)
{
    return item->sizeHint().width();
}

// Labels can shrink because they elide; other items keep their natural width or leave the bar. A
// label that is naturally narrower than 96 does not shrink either.
int leastWidth(const OLToolbarItem* item)
{
    const bool isLabel = item->parameter().type == ToolbarItemType::Label;
    return isLabel ? std::min(naturalWidth(item), MinLabelWidth) : naturalWidth(item);
}

// Counts a gap after each item and takes the last one off again; the limit at 0 covers an empty
// row. Flexible spaces count for nothing, not even a gap.
int rowWidth(const QList<OLToolbarItem*>& items, int (*widthOf)(const OLToolbarItem*))
{
    int width = 0;
    for (const OLToolbarItem* item : items)
        width += isFlexible(item) ? 0 : widthOf(item) + Spacing;
    return std::max(0, width - Spacing);
}

/// The item with the lowest priority, and of those the last. Null when only flexible spaces are left.
OLToolbarItem* nextToOverflow(const QList<OLToolbarItem*>& items)
{
    OLToolbarItem* next = nullptr;
    for (OLToolbarItem* item : items) {
        // The "or equal" lets a later item replace an earlier one of the same priority, so
        // overflow starts at the end.
        if (!isFlexible(item)
            && (!next || item->parameter().visibilityPriority <= next->parameter().visibilityPriority))
            next = item;
    }
    return next;
}

// Spare room is shared among the flexible spaces, and a shortfall is taken from the labels, first
// come first. Two labels of 200 with 120 too little: the first shrinks to 96 and gives 104, the
// second gives the last 16 and stays at 184.
void place(const QList<OLToolbarItem*>& items, const QRect& row)
{
    const int spare = row.width() - rowWidth(items, naturalWidth);
    int shortfall = std::max(0, -spare);
    const auto flexibleCount = int(std::ranges::count_if(items, isFlexible));

    int x = row.left();
    for (OLToolbarItem* item : items) {
        if (isFlexible(item)) {
            // Reached only for a flexible space, so the count is at least 1 here. The division
            // rounds down: 100 among 3 spaces gives 33 each, and a pixel is left over at the end.
            x += std::max(0, spare) / flexibleCount;
            continue;
        }
        const int width = std::max(leastWidth(item), naturalWidth(item) - shortfall);
        const int height = std::clamp(item->sizeHint().height(), 0, row.height());
        shortfall -= naturalWidth(item) - width;
        item->setGeometry(x, row.top() + (row.height() - height) / 2, width, height);
        x += width + Spacing;
    }
}

} // namespace

OLToolbar::OLToolbar(Object* owner, std::vector<OLToolbarItemParameter> items, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_overflowButton(new OLPullDownButton(L10nGlobal::IDS_TOOLBAR_OVERFLOW, icon(u"more_horiz"_s), this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_overflowButton->setBordered(false);
    // Reads m_overflowItems at the time of the call, so the menu fits the latest arrangement.
    m_overflowButton->setMenuProvider([this] { return makeOverflowMenu(); });
    m_overflowButton->hide();
    for (OLToolbarItemParameter& parameter : items)
        addItem(std::move(parameter));
}

// Returns the first match if an identifier occurs twice, and null if there is none.
OLToolbarItem* OLToolbar::item(const QString& identifier) const
{
    const auto found = std::ranges::find(m_items, identifier, &OLToolbarItem::itemIdentifier);
    return found == m_items.end() ? nullptr : *found;
}

OLToolbarItem* OLToolbar::addItem(OLToolbarItemParameter parameter)
{
    return insertItem(m_items.size(), std::move(parameter));
}

OLToolbarItem* OLToolbar::insertItem(qsizetype index, OLToolbarItemParameter parameter)
{
    auto* item = new OLToolbarItem(m_owner, std::move(parameter), this);
    // An index out of range goes to the nearer end: -1 becomes the front, and anything past the
    // count the back.
    m_items.insert(std::clamp<qsizetype>(index, 0, m_items.size()), item);
    itemsChanged();
    updateTabOrder();
    return item;
}

void OLToolbar::removeItem(const QString& identifier)
{
    OLToolbarItem* removed = item(identifier);
    if (!removed)
        return;
    m_items.removeOne(removed);
    removed->hide();
    // The item may be removed by a handler that it called itself, so it must live until control is
    // back in the event loop. It is already out of m_items, and the call below takes it out of
    // m_overflowItems.
    removed->deleteLater();
    itemsChanged();
}

QSize OLToolbar::sizeHint() const
{
    // Counts the items in the overflow menu too, so that the bar asks for the room to show them
    // again.
    return {rowWidth(presentItems(), naturalWidth) + 2 * Margin, Metric::ToolbarHeight};
}

QSize OLToolbar::minimumSizeHint() const
{
    // The bar may shrink until just the overflow button is left, as any item with a width can move
    // to the menu.
    return {m_overflowButton->sizeHint().width() + 2 * Margin, Metric::ToolbarHeight};
}

void OLToolbar::setBorderEdge(Qt::Edge edge)
{
    m_borderEdge = edge;
    update();
}

bool OLToolbar::event(QEvent* event)
{
    switch (event->type()) {
    // Sent when a child's size hint changes or a child is shown or hidden.
    case QEvent::LayoutRequest:
        itemsChanged();
        break;
    case QEvent::Resize:
    // Needed because arrange leaves overflow alone while the bar is not visible.
    case QEvent::Show:
        arrange();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void OLToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::Surface, this));
    // An edge other than the top puts the line at the bottom.
    painter.fillRect(0, m_borderEdge == Qt::TopEdge ? 0 : height() - 1, width(), 1,
                     Theme::color(ColorRole::Border, this));
}

void OLToolbar::itemsChanged()
{
    updateGeometry();
    arrange();
}

QList<OLToolbarItem*> OLToolbar::presentItems() const
{
    QList<OLToolbarItem*> present = m_items;
    present.removeIf([](const OLToolbarItem* item) { return item->isItemHidden(); });
    return present;
}

// Starts with every item that is not hidden and drops one at a time until the least widths fit.
// Labels thus shrink first, and items go to the menu only when that is not enough.
void OLToolbar::arrange()
{
    QRect row = rect().adjusted(Margin, 0, -Margin, 0);
    const QList<OLToolbarItem*> present = presentItems();
    QList<OLToolbarItem*> shown = present;

    // Until it is on display the bar does not know its width.
    if (isVisible() && rowWidth(shown, leastWidth) > row.width()) {
        const QSize size = m_overflowButton->sizeHint();
        // QRect::right() is the last pixel inside the row, hence the 1.
        m_overflowButton->setGeometry(QRect({row.right() + 1 - size.width(), (height() - size.height()) / 2}, size));
        // The limit at 0 also ends the loop below: once only flexible spaces remain the row's
        // width is 0, which is not greater, so nextToOverflow is not asked when it would return
        // null.
        row.setWidth(std::max(0, row.width() - size.width() - Spacing));
        while (rowWidth(shown, leastWidth) > row.width())
            shown.removeOne(nextToOverflow(shown));
    }

    m_overflowItems = present;
    m_overflowItems.removeIf([&](OLToolbarItem* item) { return shown.contains(item); });
    place(shown, row);
    // Goes through m_items and not just the present ones, so that an item hidden since the last
    // time disappears. Flexible spaces are room and never widgets on display.
    for (OLToolbarItem* item : std::as_const(m_items))
        item->setVisible(shown.contains(item) && !isFlexible(item));
    m_overflowButton->setVisible(!m_overflowItems.isEmpty());
}

/// Items arrive in any order, but are tabbed through from left to right.
void OLToolbar::updateTabOrder()
{
    // The overflow button serves as the anchor: each focusable widget goes behind the one before,
    // and at the end the button itself moves behind the last. If no widget takes focus there is
    // nothing to move.
    QWidget* previous = m_overflowButton;
    const auto append = [&](QWidget* widget) {
        if (widget->focusPolicy() & Qt::TabFocus)
            setTabOrder(std::exchange(previous, widget), widget);
    };
    for (const OLToolbarItem* item : std::as_const(m_items))
        std::ranges::for_each(item->findChildren<QWidget*>(), append);
    if (previous != m_overflowButton)
        append(m_overflowButton);
}

std::shared_ptr<OLMenu> OLToolbar::makeOverflowMenu() const
{
    std::shared_ptr<OLMenu> menu;
    // The menu is handed out through the captured variable, so it stays null if the call does not
    // run the function.
    m_owner.call([&] {
        menu = makeMenu(m_owner.get());
        for (OLToolbarItem* item : m_overflowItems) {
            for (MenuEntry& entry : item->menuForm())
                menu->addItem(std::move(entry));
        }
    });
    return menu;
}

} // namespace ol
