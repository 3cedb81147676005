#pragma once

#include "core_ui/controls/OLColoredView.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/LayoutItem.h"
#include "core_ui/theme/Theme.h"

#include <QScrollArea>
#include <QSplitter>

#include <initializer_list>

/// Layout code shaped like the screen:
///
///     QWidget* root = Page{
///         title(IDS_SIGN_IN),
///         Form{ { IDS_EMAIL, email }, { IDS_PASSWORD, password } },
///         Row{ staySignedIn, stretch, forgotPassword },
///         stretch,
///         ButtonRow{ cancelButton, signInButton },
///     }.minimumWidth(400);
///
/// Each arrangement makes one widget and converts to a pointer to it, so it can be kept as a member to be
/// hidden or filled later. Items keep their natural size and pack at the start; spare room goes to `stretch`,
/// to `grow(...)` and to widgets that expand by themselves (fields, lists, wrapping labels, cards in a row).
/// Tab order is the order of writing. A row or column whose widgets are all hidden takes no room.
namespace ol::ui {

using Items = std::initializer_list<Item>;

/// What every arrangement offers. A handle: the widget belongs to the parent that it is given later.
template <class Self, class Widget>
class Arrangement {
public:
    operator Widget*() const { return m_widget; }
    Widget* widget() const { return m_widget; }

    Self width(int width) const { return with(&QWidget::setFixedWidth, width); }
    Self height(int height) const { return with(&QWidget::setFixedHeight, height); }
    Self minimumWidth(int width) const { return with(&QWidget::setMinimumWidth, width); }
    Self minimumHeight(int height) const { return with(&QWidget::setMinimumHeight, height); }
    Self maximumWidth(int width) const { return with(&QWidget::setMaximumWidth, width); }
    Self maximumHeight(int height) const { return with(&QWidget::setMaximumHeight, height); }

protected:
    explicit Arrangement(Widget* widget)
        : m_widget(widget)
    {
    }

private:
    Self with(void (QWidget::*setter)(int), int value) const
    {
        (m_widget->*setter)(value);
        return static_cast<const Self&>(*this);
    }

    Widget* m_widget;
};

/// Items along one direction.
class Box : public Arrangement<Box, OLColoredView> {
public:
    Box gap(int gap) const;
    Box margins(int all) const;
    Box margins(int horizontal, int vertical) const;
    Box margins(int left, int top, int right, int bottom) const;
    /// Places every item across the direction, unless the item says otherwise.
    Box align(Align alignment) const;
    Box background(ColorRole role) const;
    Box hairline(Qt::Edges edges) const;
    Box radius(int radius) const;

protected:
    Box(Qt::Orientation orientation, Items items);
};

/// Top to bottom, `Gap::Small` apart. Items fill the width; buttons keep theirs.
struct Column : Box {
    Column(Items items);
};

/// Left to right, `Gap::Small` apart.
struct Row : Box {
    Row(Items items);
};

/// A column with a window's margins, its items `Gap::Medium` apart.
struct Page : Box {
    Page(Items items);
};

/// A column on a rounded, outlined surface.
struct Card : Box {
    Card(Items items);
};

/// A column of `{ caption, field }` pairs, captions above, and of plain items. A caption is its field's buddy
/// and accessible name, and hides with it. (Such a pair may stand in any other box too.)
struct Form : Box {
    Form(Items items);
};

/// `{ caption, value }` pairs in two columns, captions on the left. A plain item spans both.
struct Details : Arrangement<Details, QWidget> {
    Details(Items items);
};

/// Dialog buttons, at the right. What stands before a `stretch` of your own stays at the left.
struct ButtonRow : Box {
    ButtonRow(Items items);
};

/// A row on the surface colour with a hairline below it.
struct TopBar : Box {
    TopBar(Items items);
};

/// A row with a window's side margins and a hairline above it.
struct BottomBar : Box {
    BottomBar(Items items);
};

/// Equal cells, filled row by row: `Grid(3, { a, b, c, d })`.
struct Grid : Arrangement<Grid, QWidget> {
    Grid(int columns, Items items, int gap = Gap::Small);
};

/// Items on top of one another, the last in front. Each fills the stack unless it is `pinned`. A box without
/// a background still takes the clicks in its area, so pin an overlay instead of padding it with `stretch`.
struct Stack : Arrangement<Stack, QWidget> {
    Stack(Items items);
};

/// Scrolls its content vertically, without frame or background. Asks for the content's size, within reason.
struct Scroll : Arrangement<Scroll, QScrollArea> {
    explicit Scroll(QWidget* content);
};

/// Panes side by side with a hairline to drag. Panes marked `grow` take the room that a resize brings.
struct Split : Arrangement<Split, QSplitter> {
    Split(Items items);
    Split vertical() const;
    Split sizes(const QList<int>& sizes) const;
};

/// Adds an item to the end of a box that has been made already.
void append(QWidget* box, const Item& item);

/// Empties a box. Its widgets are hidden at once and deleted late.
void clear(QWidget* box);

} // namespace ol::ui
