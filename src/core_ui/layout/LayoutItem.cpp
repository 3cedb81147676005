/*
 * Builds the entries that arrangements are made of and ties a caption to its field. The
 * constructor that takes text makes the label and passes it to the one that takes a label, which
 * links their visibility and names the control. The free functions change a copy of the item and
 * return it, so calls can be nested.
 */
#include "core_ui/layout/LayoutItem.h"

#include "core_ui/controls/Controls.h"

#include <QEvent>

namespace ol::ui {
namespace {

/// Hides and shows a caption with its field.
class CaptionFollower : public QObject {
public:
    // Belongs to the caption and goes with it, which also ends the event filter.
    CaptionFollower(QLabel* caption, QWidget* field)
        : QObject(caption)
        , m_caption(caption)
    {
        // A widget that was never shown counts as hidden too; the attribute tells a deliberate
        // `hide()` apart.
        if (field->isHidden() && field->testAttribute(Qt::WA_WState_ExplicitShowHide))
            caption->hide();
        field->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::HideToParent)
            m_caption->hide();
        else if (event->type() == QEvent::ShowToParent && m_caption->parentWidget())
            m_caption->show();
        // The field still has to handle the event itself.
        return false;
    }

private:
    QLabel* m_caption;
};

/// The control that a caption names: the field itself, or the first control of a row.
QWidget* firstControlIn(QWidget* field)
{
    // Searches depth first, in child order: a row with a label and two edits gives the first edit.
    if (field->focusPolicy() & Qt::TabFocus)
        return field;
    for (QWidget* child : field->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (QWidget* control = firstControlIn(child))
            return control;
    }
    return nullptr;
}

} // namespace

Item::Item(Space space)
    : spaceSize(space.size)
    , growth(space.factor)
{
}

// A null field gets no label either, so the whole pair drops out.
Item::Item(const QString& captionText, const Item& field)
    : Item(field.widget ? ui::caption(captionText) : nullptr, field)
{
}

Item::Item(QLabel* captionLabel, const Item& field)
    : Item(field)
{
    caption = captionLabel;
    if (!caption || !widget)
        return;

    new CaptionFollower(caption, widget);
    // A button is named by its own title.
    QWidget* control = firstControlIn(widget);
    if (control && !qobject_cast<QAbstractButton*>(control)) {
        caption->setBuddy(control);
        if (!caption->text().isEmpty())
            control->setAccessibleName(caption->text());
    }
}

Item grow(Item item, int factor)
{
    item.growth = factor;
    return item;
}

Item aligned(Item item, Align alignment)
{
    item.alignment = alignment;
    return item;
}

Item leading(Item item)
{
    return aligned(item, Align::Start);
}

Item centered(Item item)
{
    return aligned(item, Align::Center);
}

Item trailing(Item item)
{
    return aligned(item, Align::End);
}

Item pinned(Item item, Qt::Alignment position, int margin)
{
    item.pin = position;
    item.pinMargin = margin;
    return item;
}

} // namespace ol::ui
