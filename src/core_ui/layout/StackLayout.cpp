/*
 * Gives every layer the same area, or a part of it if the layer is pinned, and takes its own size
 * from the layers that fill it. Layers are kept in the order of adding, and the layout owns their
 * items until `takeAt` hands one out. The size queries pass over pinned and empty layers, whereas
 * `setGeometry` places them all.
 */
#include "core_ui/layout/StackLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ol::ui {
namespace {

int heightAt(const QLayoutItem& item, int width)
{
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

} // namespace

// In an area of 400 by 300, a layer of 100 by 40 pinned right and bottom with margin 10 has 380 by
// 280 to sit in and lands at 290, 250. Right-to-left layouts mirror it.
QRect StackLayout::Layer::placeIn(const QRect& area, Qt::LayoutDirection direction) const
{
    const QRect room = area.adjusted(margin, margin, -margin, -margin);
    QSize size = room.size();
    if (pin & Qt::AlignHorizontal_Mask)
        size.setWidth(qMin(size.width(), item->sizeHint().width()));
    // The width is settled first, because the height of wrapping text depends on it.
    if (pin & Qt::AlignVertical_Mask)
        size.setHeight(qMin(size.height(), heightAt(*item, size.width())));
    return QStyle::alignedRect(direction, pin, size, room);
}

StackLayout::StackLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins({});
}

StackLayout::~StackLayout()
{
    // The widgets belong to their parent; only the items are deleted here.
    for (const Layer& layer : m_layers)
        delete layer.item;
}

void StackLayout::addPinned(QWidget* widget, Qt::Alignment position, int margin)
{
    addWidget(widget);
    // `addWidget` has called `addItem`, so the last layer is the new one.
    m_layers.back().pin = position;
    m_layers.back().margin = margin;
}

void StackLayout::addItem(QLayoutItem* item)
{
    m_layers.push_back({item, {}});
    invalidate();
}

int StackLayout::count() const
{
    return static_cast<int>(m_layers.size());
}

QLayoutItem* StackLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_layers[index].item : nullptr;
}

QLayoutItem* StackLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item) {
        m_layers.erase(m_layers.begin() + index);
        invalidate();
    }
    return item;
}

QSize StackLayout::sizeHint() const
{
    QSize size(0, 0);
    for (const Layer& layer : m_layers) {
        if (layer.fills())
            size = size.expandedTo(layer.item->sizeHint());
    }
    return size;
}

QSize StackLayout::minimumSize() const
{
    QSize size(0, 0);
    for (const Layer& layer : m_layers) {
        if (layer.fills())
            size = size.expandedTo(layer.item->minimumSize());
    }
    return size;
}

Qt::Orientations StackLayout::expandingDirections() const
{
    Qt::Orientations directions;
    for (const Layer& layer : m_layers) {
        if (layer.fills())
            directions |= layer.item->expandingDirections();
    }
    return directions;
}

bool StackLayout::hasHeightForWidth() const
{
    return std::ranges::any_of(m_layers,
                               [](const Layer& layer) { return layer.fills() && layer.item->hasHeightForWidth(); });
}

int StackLayout::heightForWidth(int width) const
{
    int height = 0;
    for (const Layer& layer : m_layers) {
        // Layers that do not wrap count with their hinted height: 120 for a wrapped text and 80
        // for a plain layer give 120.
        if (layer.fills())
            height = qMax(height, heightAt(*layer.item, width));
    }
    return height;
}

void StackLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Layer& layer : m_layers)
        layer.item->setGeometry(layer.placeIn(rect, parentWidget()->layoutDirection()));
}

} // namespace ol::ui
