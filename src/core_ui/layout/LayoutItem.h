#pragma once

#include <QString>

#include <concepts>

class QLabel;
class QWidget;

namespace ol::ui {

/// Where an item sits across its box: `Start` is left in a column and top in a row.
enum class Align { Automatic, Fill, Start, Center, End };

/// Empty room: of a fixed size, or taking what is spare.
struct Space {
    int size = 0;
    int factor = 0;
};

/// Takes the spare room.
inline constexpr Space stretch{.factor = 1};

/// Room in addition to the box's own gap.
constexpr Space space(int size)
{
    return {.size = size};
}

/// One entry of an arrangement: a widget, another arrangement, a space or a `{ caption, field }` pair.
/// A null widget is skipped, which suits a control that only some editions have.
struct Item {
    template <std::convertible_to<QWidget*> Widget>
    Item(const Widget& content)
        : widget(content)
    {
    }
    Item(Space space);
    Item(const QString& captionText, const Item& field);
    Item(QLabel* captionLabel, const Item& field);

    QWidget* widget = nullptr;
    QLabel* caption = nullptr;
    int spaceSize = 0;
    int growth = 0;
    Align alignment = Align::Automatic;
    Qt::Alignment pin;
    int pinMargin = 0;
};

/// The item takes spare room, in proportion to `factor`.
Item grow(Item item, int factor = 1);

Item aligned(Item item, Align alignment);
/// Left in a column, top in a row.
Item leading(Item item);
Item centered(Item item);
/// Right in a column, bottom in a row.
Item trailing(Item item);

/// In a `Stack`: the item keeps its own size at that edge, corner or centre, and adds nothing to the stack's
/// minimum size. It fills a direction that `position` does not name.
Item pinned(Item item, Qt::Alignment position, int margin = 0);

} // namespace ol::ui
