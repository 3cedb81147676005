/*
 * Builds widget arrangements from lists of items: each constructor makes one container and hands
 * it the items in the order written. Rows, columns and their variants share `Box` and its
 * `BoxLayout`, and differ in direction, spacing, margins and decoration; the others use a grid, a
 * stack, a scroll area or a splitter. The chained setters are const and return a copy of the
 * handle, since they change the widget that all copies point to. `append` and `clear` work on a
 * box's widget after it has been made.
 */
#include "core_ui/layout/Layout.h"

#include "core_ui/layout/BoxLayout.h"
#include "core_ui/layout/StackLayout.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ol::ui {
namespace {

// Taller content asks for this height and for the width of a scroll bar.
constexpr int TallestScrollHint = 480;
constexpr int DetailsCaptionWidth = 96;

// Ends the program if the widget has no `BoxLayout`, so `append` must not be given a `Grid`,
// `Stack` or `Details`.
BoxLayout& layoutOf(QWidget* box)
{
    auto* layout = qobject_cast<BoxLayout*>(box->layout());
    if (!layout)
        qFatal("The widget was not made by Column, Row or another box");
    return *layout;
}

/// Takes its content into the scroll view only when it is first shown. Taking it measures the content at the
/// view's size, which is no more than a guess until the window has been laid out; so a page that is built and
/// never shown costs no layout, and one that is shown is measured once, at its real width.
class ScrollArea : public QScrollArea {
public:
    explicit ScrollArea(QWidget* content)
        : m_content(content)
    {
        // Gives the content an owner right away, although `widget()` stays null until
        // `takeContent` runs.
        content->setParent(viewport());
    }

    // Asks the content directly, as the scroll area does not have it yet before the first show.
    // Content of 300 by 400 gives just that; at 300 by 900 the hint is 480 high and wider by the
    // scroll bar.
    QSize sizeHint() const override
    {
        const int width = m_content->sizeHint().width();
        const int height =
            m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : m_content->sizeHint().height();
        if (height <= TallestScrollHint)
            return {width, height};
        return {width + verticalScrollBar()->sizeHint().width(), TallestScrollHint};
    }

    // The scroll bar's width is reckoned in even while no bar is needed, so that the content still
    // fits beside one when it appears.
    QSize minimumSizeHint() const override
    {
        return {m_content->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Show && !widget())
            takeContent();
        // The content's size may have changed, so the layout around the view has to ask for the
        // hints again.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(event);
    }

private:
    void takeContent()
    {
        // Taking a widget turns its background on, which would paint the window's colour as a well in a card.
        const bool fillsBackground = m_content->autoFillBackground();
        setWidget(m_content);
        m_content->setAutoFillBackground(fillsBackground);
    }

    QWidget* m_content;
};

// At a handle width of 1, Qt makes the area to grab wider than the line and keeps the difference
// as contents margins. Painting only `contentsRect` leaves the line thin.
class HairlineHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(contentsRect(), Theme::color(ColorRole::Border, this));
    }
};

class Splitter : public QSplitter {
protected:
    // `QSplitter` calls this itself for the panes it is given, so overriding it is what puts the
    // hairline in.
    QSplitterHandle* createHandle() override { return new HairlineHandle(orientation(), this); }
};

} // namespace

Box::Box(Qt::Orientation orientation, Items items)
    : Arrangement(new OLColoredView)
{
    auto* layout = new BoxLayout(orientation, widget());
    layout->setSpacing(Gap::Small);
    for (const Item& item : items)
        layout->add(item);
}

Box Box::gap(int gap) const
{
    widget()->layout()->setSpacing(gap);
    return *this;
}

Box Box::margins(int all) const
{
    return margins(all, all);
}

Box Box::margins(int horizontal, int vertical) const
{
    return margins(horizontal, vertical, horizontal, vertical);
}

Box Box::margins(int left, int top, int right, int bottom) const
{
    widget()->layout()->setContentsMargins(left, top, right, bottom);
    return *this;
}

Box Box::align(Align alignment) const
{
    layoutOf(widget()).setDefaultAlignment(alignment);
    return *this;
}

Box Box::background(ColorRole role) const
{
    widget()->setColor(role);
    return *this;
}

Box Box::hairline(Qt::Edges edges) const
{
    widget()->setHairlines(edges);
    return *this;
}

Box Box::radius(int radius) const
{
    widget()->setCornerRadius(radius);
    return *this;
}

Column::Column(Items items)
    : Box(Qt::Vertical, items)
{
}

Row::Row(Items items)
    : Box(Qt::Horizontal, items)
{
}

Page::Page(Items items)
    : Box(Qt::Vertical, items)
{
    gap(Gap::Medium).margins(Gap::Window);
}

Card::Card(Items items)
    : Box(Qt::Vertical, items)
{
    margins(Metric::CardPadding).background(ColorRole::Surface).radius(Metric::CardRadius);
    widget()->setBorderColor(ColorRole::Border);
    // Cards in a row share its width, and a row that holds one is not trimmed to its size hint.
    widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

Form::Form(Items items)
    : Box(Qt::Vertical, items)
{
    gap(Gap::Medium);
}

Details::Details(Items items)
    : Arrangement(new QWidget)
{
    auto* grid = new QGridLayout(widget());
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(Gap::Large);
    grid->setVerticalSpacing(Gap::Small);
    grid->setColumnMinimumWidth(0, DetailsCaptionWidth);
    grid->setColumnStretch(1, 1);

    int row = 0;
    for (const Item& item : items) {
        // Spaces and null widgets use up no row.
        if (!item.widget)
            continue;
        if (item.caption) {
            // Beside several lines, a caption stands at the first.
            const bool tall = item.widget->hasHeightForWidth() || qobject_cast<QAbstractScrollArea*>(item.widget);
            grid->addWidget(item.caption, row, 0, tall ? Qt::AlignTop : Qt::AlignVCenter);
            // Stretching a button over the whole value column would look wrong, so it stays at the
            // left at its own width.
            const bool keepsWidth = item.alignment == Align::Start || qobject_cast<QAbstractButton*>(item.widget);
            grid->addWidget(item.widget, row, 1, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
        } else {
            grid->addWidget(item.widget, row, 0, 1, 2);
        }
        // The stretch belongs to the row just filled; only then does the count move on.
        grid->setRowStretch(row++, item.growth);
    }
}

ButtonRow::ButtonRow(Items items)
    : Box(Qt::Horizontal, items)
{
    // Without a growing item, a stretch in front pushes the buttons to the right. If the caller
    // wrote one, a second would share the spare room and move the buttons.
    if (std::ranges::none_of(items, [](const Item& item) { return item.growth > 0; }))
        layoutOf(widget()).insertStretch(0, 1);
    margins(0, Gap::Tiny, 0, 0);
}

TopBar::TopBar(Items items)
    : Box(Qt::Horizontal, items)
{
    margins(Gap::Medium, Gap::Small).background(ColorRole::Surface).hairline(Qt::BottomEdge);
}

BottomBar::BottomBar(Items items)
    : Box(Qt::Horizontal, items)
{
    margins(Gap::Window, Gap::Small).hairline(Qt::TopEdge);
}

// `columns` must be at least 1, because the cell number is divided by it. With three columns, cell
// 4 lands in row 1, column 1, both counted from 0. Skipped items leave no hole.
Grid::Grid(int columns, Items items, int gap)
    : Arrangement(new QWidget)
{
    auto* grid = new QGridLayout(widget());
    grid->setContentsMargins({});
    grid->setSpacing(gap);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);

    int cell = 0;
    for (const Item& item : items) {
        if (!item.widget)
            continue;
        // The temporary `Column` is only a handle; the widget it made lives on in the grid.
        grid->addWidget(item.caption ? Column{item}.widget() : item.widget, cell / columns, cell % columns);
        ++cell;
    }
}

Stack::Stack(Items items)
    : Arrangement(new QWidget)
{
    auto* layout = new StackLayout(widget());
    for (const Item& item : items) {
        if (item.widget)
            layout->addPinned(item.widget, item.pin, item.pinMargin);
    }
}

Scroll::Scroll(QWidget* content)
    : Arrangement(new ScrollArea(content))
{
    QScrollArea* area = widget();
    area->setFrameShape(QFrame::NoFrame);
    // The view itself is no tab stop; the controls inside it are reached directly.
    area->setFocusPolicy(Qt::NoFocus);
    // The content follows the view's width, so its labels wrap to it.
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    // Must be set before the first show, when `takeContent` notes this value and restores it after
    // Qt has changed it.
    content->setAutoFillBackground(false);
}

Split::Split(Items items)
    : Arrangement(new Splitter)
{
    QSplitter* splitter = widget();
    splitter->setHandleWidth(1);
    // A pane can't be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const Item& item : items) {
        if (!item.widget)
            continue;
        splitter->addWidget(item.widget);
        splitter->setStretchFactor(splitter->count() - 1, item.growth);
    }
}

// May follow the adding of panes: the splitter turns the handles it already has.
Split Split::vertical() const
{
    widget()->setOrientation(Qt::Vertical);
    return *this;
}

Split Split::sizes(const QList<int>& sizes) const
{
    widget()->setSizes(sizes);
    return *this;
}

// Goes through the same `add` as the constructors. A space is finished after that, with nothing to
// show or to reach by Tab.
void append(QWidget* box, const Item& item)
{
    layoutOf(box).add(item);
    if (!item.widget)
        return;
    // The layout would show it only on the next turn of the event loop.
    QWidget* added = item.caption ? item.widget->parentWidget() : item.widget;
    // In a hidden box there is nothing to do, as its children appear along with it. A widget that
    // was shown or hidden explicitly keeps the state it was given.
    if (box->isVisible() && !added->testAttribute(Qt::WA_WState_ExplicitShowHide))
        added->show();
    // Comes last, because the tab position is worked out from the widget's place in the layout.
    placeInTabOrder(added);
}

void clear(QWidget* box)
{
    while (QLayoutItem* item = box->layout()->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Deletion waits for the event loop, so a button inside the box may cause it to be
            // cleared from its own click.
            widget->deleteLater();
        }
        // `takeAt` hands the item over to the caller. Deleting it does not delete the widget.
        delete item;
    }
}

} // namespace ol::ui
