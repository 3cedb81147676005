/*
 * Paints line edits, frames, combo boxes and spin boxes, and works out where the parts of the last
 * two lie. drawField() gives them a common ground, border and focus ring. A combo or spin box
 * paints the field for itself and for the line edit inside it, so drawLineEdit() leaves such a
 * child without a ground. Arrows are placed by subControlRect(), so they follow the rectangles
 * this style reports for those parts.
 */
#include "core_ui/theme/Popups.h"
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ol {

using namespace painting;

namespace {

QColor groundOf(const QStyleOption& option)
{
    const QColor base = option.palette.color(QPalette::Base);
    const bool takesInput = isEnabled(option) && !option.state.testFlag(QStyle::State_ReadOnly);
    // A field that is disabled or read-only moves most of the way to the window's colour, so it
    // looks less like a place to type.
    return takesInput ? base : Theme::mix(base, colorOf(ColorRole::Window, option), 0.7);
}

QRect buttonColumn(const QRect& field)
{
    // The strip at the right end, as high as the field. It is given in left-to-right terms,
    // without regard to the option's direction.
    return field.adjusted(field.width() - fieldButtonWidth, 0, 0, 0);
}

} // namespace

void Style::drawField(const QStyleOption& option, QPainter& painter, bool focused)
{
    const QColor border = Theme::mix(colorOf(ColorRole::Border, option), colorOf(ColorRole::TertiaryText, option),
                                     isHovered(option) ? 0.4 : 0);
    Theme::drawPanel(painter, option.rect, Metric::ControlRadius, groundOf(option), border);
    // The ring comes last, so that the panel does not cover it.
    if (focused)
        Theme::drawFocusRing(painter, option.rect, option.palette);
}

void Style::drawLineEdit(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    // No frame option, or a line width of zero, means a line edit without a frame, which gets at
    // most a plain ground below.
    if (frame && frame->lineWidth > 0)
        return drawField(option, painter, option.state & State_HasFocus);

    // Inside a combo or spin box the ground is already painted, and may be the duller one of a
    // read-only field. Filling it with the base colour would leave a patch.
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent))
        painter.fillRect(option.rect, option.palette.base());
}

void Style::drawFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    // Such as a combo box's list: a popup, drawn as a menu is, whose corners polish() masks.
    if (widget && widget->windowType() == Qt::Popup) {
        const QColor popupBorder = popupBorderColor(option.palette);
        // Filled to the corners first, for the same reason as a menu's panel: the mask and the
        // drawn curve need not agree on every pixel.
        painter.fillRect(option.rect, popupBorder);
        return Theme::drawPanel(painter, option.rect, popupRadius, option.palette.base().color(), popupBorder);
    }

    const QColor border = colorOf(ColorRole::Border, option);

    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    // If the viewport fills its own ground, the panel takes the same colour, so the rounded edge
    // and the content look like one surface. Otherwise the colour is left invalid and only the
    // border is asked for.
    const bool filled = area && area->viewport()->autoFillBackground();
    Theme::drawPanel(painter, option.rect, Metric::ControlRadius,
                     filled ? area->viewport()->palette().color(area->viewport()->backgroundRole()) : QColor(), border);

    const bool takesText = qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
    // A text that can be edited shows the ring however it got the focus, a read-only one only when
    // the keyboard brought it there. takesText also ensures that the widget is not null here.
    if (takesText && option.state & State_HasFocus
        && (hasKeyboardFocus(option) || !widget->property("readOnly").toBool()))
        Theme::drawFocusRing(painter, option.rect, option.palette);
}

void Style::drawComboBox(const QStyleOptionComboBox& option, QPainter& painter, const QWidget* widget) const
{
    // An editable box takes typing, so any focus counts. One that only offers a choice shows the
    // ring for keyboard focus, not after a click.
    const bool focused = option.editable ? option.state.testFlag(State_HasFocus) : hasKeyboardFocus(option);
    if (option.frame)
        drawField(option, painter, focused);
    else if (focused)
        Theme::drawFocusRing(painter, option.rect, option.palette);
    drawDropArrow(painter, subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget),
                  inkOf(ColorRole::SecondaryText, option));
}

void Style::drawSpinBox(const QStyleOptionSpinBox& option, QPainter& painter, const QWidget* widget) const
{
    if (option.frame)
        drawField(option, painter, option.state & State_HasFocus);
    else
        painter.fillRect(option.rect, groundOf(option));
    if (option.buttonSymbols == QAbstractSpinBox::NoButtons)
        return;

    const auto drawStep = [&](SubControl part, QAbstractSpinBox::StepEnabledFlag step, Qt::ArrowType direction) {
        QColor color = inkOf(ColorRole::SecondaryText, option);
        // Being unavailable goes before being hovered: at the maximum the up arrow stays faint
        // even under the mouse.
        if (!option.stepEnabled.testFlag(step))
            color = veil(option, 0.25);
        else if (isHovered(option) && option.activeSubControls == part)
            color = colorOf(ColorRole::Accent, option);
        // Each arrow is moved 3 pixels towards the line between the halves, the upper one down and
        // the lower one up, so they read as a pair.
        const int towardsMiddle = direction == Qt::UpArrow ? 3 : -3;
        drawChevron(painter, subControlRect(CC_SpinBox, &option, part, widget).translated(0, towardsMiddle), direction,
                    color);
    };
    drawStep(SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, Qt::UpArrow);
    drawStep(SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, Qt::DownArrow);
}

QRect Style::comboBoxRect(const QStyleOptionComboBox& option, SubControl part)
{
    switch (part) {
    case SC_ComboBoxArrow:
        return buttonColumn(option.rect);
    case SC_ComboBoxEditField:
        // Either's text starts as far in as a field's: a line edit's at its edge, a label's one pixel inside.
        return option.rect.adjusted(fieldPadding + (option.editable ? lineEditMargin : 1), 2, -fieldButtonWidth, -2);
    default:
        return option.rect;
    }
}

QRect Style::spinBoxRect(const QStyleOptionSpinBox& option, SubControl part)
{
    const bool hasButtons = option.buttonSymbols != QAbstractSpinBox::NoButtons;
    const QRect buttons = buttonColumn(option.rect);
    // With an odd height the lower part gets the extra pixel: of 31, the upper takes 15 and the
    // lower 16. Both use the same half, so there is no gap or overlap between them.
    const int half = buttons.height() / 2;
    switch (part) {
    case SC_SpinBoxUp:
        return hasButtons ? buttons.adjusted(0, 0, 0, half - buttons.height()) : QRect();
    case SC_SpinBoxDown:
        return hasButtons ? buttons.adjusted(0, half, 0, 0) : QRect();
    // Without buttons the text area runs on to the right, up to the usual padding.
    case SC_SpinBoxEditField:
        return option.rect.adjusted(fieldPadding + lineEditMargin, 2, hasButtons ? -fieldButtonWidth : -fieldPadding,
                                    -2);
    default:
        return option.rect;
    }
}

} // namespace ol
