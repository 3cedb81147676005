/*
 * Lays widgets along one direction and decides for each where it sits across that direction.
 * `BoxLayout::add` wraps a widget in a `BoxItem`, which remembers the item's own alignment so that
 * `place` can run again when the box's default changes. A captioned item first becomes a small
 * nested box, which then goes through `add` in its turn. Qt's layout passes call back into
 * `isEmpty`, `heightForWidth` and `setGeometry`, where hidden content and limited widths are dealt
 * with.
 */
#include "core_ui/layout/BoxLayout.h"

#include "core_ui/theme/Roles.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>

namespace ol::ui {
namespace {

// Nested boxes are covered too: their `BoxItem::isEmpty` calls back here, level by level.
bool holdsOnlyHiddenWidgets(const QWidget* widget)
{
    const auto* layout = qobject_cast<const BoxLayout*>(widget->layout());
    if (!layout)
        return false;
    bool holdsWidgets = false;
    for (int index = 0; const QLayoutItem* item = layout->itemAt(index); ++index) {
        if (!item->isEmpty())
            return false;
        // Spacers count as empty as well, so a box of nothing but stretch must not pass for a
        // hidden one.
        holdsWidgets = holdsWidgets || item->widget();
    }
    return holdsWidgets;
}

// No flags means that the item fills the box's whole breadth.
Qt::Alignment flagsFor(Align alignment, Qt::Orientation direction)
{
    const bool inColumn = direction == Qt::Vertical;
    switch (alignment) {
    case Align::Start:
        return inColumn ? Qt::AlignLeft : Qt::AlignTop;
    case Align::Center:
        return inColumn ? Qt::AlignHCenter : Qt::AlignVCenter;
    case Align::End:
        return inColumn ? Qt::AlignRight : Qt::AlignBottom;
    case Align::Automatic:
    case Align::Fill:
        break;
    }
    return {};
}

class BoxItem : public QWidgetItem {
public:
    BoxItem(QWidget* widget, Align ownAlignment)
        : QWidgetItem(widget)
        , m_ownAlignment(ownAlignment)
    {
    }

    // The item's own alignment beats the box's default. If both are automatic, a button in a
    // column goes to the left at its own width, unless its size policy expands sideways; with
    // `Fill` as the default it is stretched.
    void place(Align defaultAlignment, Qt::Orientation direction)
    {
        Align alignment = m_ownAlignment == Align::Automatic ? defaultAlignment : m_ownAlignment;
        const bool expands = wid->sizePolicy().expandingDirections() & Qt::Horizontal;
        if (alignment == Align::Automatic && direction == Qt::Vertical && !expands
            && qobject_cast<QAbstractButton*>(wid))
            alignment = Align::Start;

        // A column measures a wrapping label at its full width, so there the text moves and the label stays.
        const Qt::Alignment flags = flagsFor(alignment, direction);
        auto* label = qobject_cast<QLabel*>(wid);
        if (flags && direction == Qt::Vertical && label && label->wordWrap())
            label->setAlignment(flags | (label->alignment() & Qt::AlignVertical_Mask));
        else
            setAlignment(flags);
    }

    bool isEmpty() const override { return QWidgetItem::isEmpty() || holdsOnlyHiddenWidgets(wid); }

    // Offered 600, a left-aligned item with a size hint 200 wide is measured at 200, or at 150 if
    // that is its maximum width.
    int heightForWidth(int width) const override
    {
        // The layout offers its whole width, of which a limited or aligned item gets only a part.
        if ((alignment() & Qt::AlignHorizontal_Mask))
            width = qMin(width, sizeHint().width());
        return QWidgetItem::heightForWidth(qMin(width, wid->maximumWidth()));
    }

    void setGeometry(const QRect& rect) override
    {
        // An emptied box is still shown. Outside its parent it neither paints nor takes clicks.
        if (holdsOnlyHiddenWidgets(wid))
            wid->move(-wid->width(), -wid->height());
        else
            QWidgetItem::setGeometry(rect);
    }

private:
    Align m_ownAlignment;
};

/// A field under its caption, as one item.
Item underCaption(Item item)
{
    auto* pair = new QWidget;
    auto* layout = new BoxLayout(Qt::Vertical, pair);
    layout->setSpacing(Gap::Tiny);
    layout->add(item.caption);
    layout->add(aligned(item.widget, item.alignment));
    // A growing field must get the pair's extra height; otherwise caption and field stay together
    // at the top.
    layout->setPacks(item.growth == 0);
    // The result carries no caption, so `add` does not come back here for it.
    return grow(pair, item.growth);
}

} // namespace

BoxLayout::BoxLayout(Qt::Orientation orientation, QWidget* parent)
    : QBoxLayout(orientation == Qt::Vertical ? TopToBottom : LeftToRight, parent)
    , m_orientation(orientation)
{
    setContentsMargins({});
}

void BoxLayout::add(const Item& item)
{
    if (item.caption) {
        add(underCaption(item));
    } else if (item.widget) {
        auto* boxItem = new BoxItem(item.widget, item.alignment);
        boxItem->place(m_defaultAlignment, m_orientation);
        // `addItem` alone would not make the widget a child of the box.
        addChildWidget(item.widget);
        addItem(boxItem);
        setStretch(count() - 1, item.growth);
    } else if (item.growth > 0) {
        addStretch(item.growth);
    } else if (item.spaceSize > 0) {
        addSpacing(item.spaceSize);
    }
}

void BoxLayout::setDefaultAlignment(Align alignment)
{
    m_defaultAlignment = alignment;
    for (int index = 0; index < count(); ++index) {
        // Spacers are not `BoxItem`s and have no alignment to update.
        if (auto* item = dynamic_cast<BoxItem*>(itemAt(index)))
            item->place(alignment, m_orientation);
    }
    invalidate();
}

void BoxLayout::setPacks(bool packs)
{
    m_packs = packs;
    invalidate();
}

// Reports no limit, so the maximum sizes of the items do not become one for the box. `setGeometry`
// deals with the room left over.
QSize BoxLayout::maximumSize() const
{
    return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
}

void BoxLayout::setGeometry(const QRect& rect)
{
    QRect used = rect;
    // A stretch or a growing item makes the layout expand, and then nothing is trimmed.
    if (m_packs && !(expandingDirections() & m_orientation)) {
        if (m_orientation == Qt::Vertical) {
            const int wanted = hasHeightForWidth() ? heightForWidth(rect.width()) : sizeHint().height();
            // Given 500 where 180 are wanted, the items share the top 180. Given only 100, they
            // get 100 and Qt shrinks them.
            used.setHeight(qMin(rect.height(), wanted));
        } else {
            used.setWidth(qMin(rect.width(), sizeHint().width()));
            // In a right-to-left window the items pack at the right: 150 used out of 400 start at
            // 250 and not at 0.
            used = QStyle::visualRect(parentWidget()->layoutDirection(), rect, used);
        }
    }
    QBoxLayout::setGeometry(used);
}

} // namespace ol::ui
