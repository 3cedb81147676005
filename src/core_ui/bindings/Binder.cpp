/*
 * Ties widgets and actions to values and handlers. The bind methods hand `bind` a target, a reader
 * and a setter that puts the value on the target. Setters that would disturb a cursor or a
 * selection first check whether anything has changed. The connect methods wrap their handler in
 * `afterCommitting`, so `commitEditing` has returned before the handler runs.
 */
#include "core_ui/bindings/Binder.h"

#include "core_ui/controls/Controls.h"

#include <QAction>

#include <cmath>

namespace ol {
namespace {

// Clearing the attribute undoes an earlier explicit hide, so Qt shows the widget along with its
// parent once it has one. Hiding needs no such care and is done at once.
void setShown(QWidget* widget, bool shown)
{
    // Showing a view that is not embedded yet would open it as a window. It is only allowed to show later.
    if (shown && !widget->parentWidget() && widget->isHidden())
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        widget->setVisible(shown);
}

void showText(QLabel* label, const QString& text)
{
    // Plain text keeps markup in a value from being interpreted; it appears as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // The buddy is the field that the label describes, so screen readers get the label's text as
    // its name.
    if (QWidget* field = label->buddy())
        field->setAccessibleName(text);
}

std::function<void()> afterCommitting(std::function<void()> handler)
{
    return [handler = std::move(handler)] {
        commitEditing();
        handler();
    };
}

} // namespace

void Binder::bindText(QLabel* label, Reader<QString> text)
{
    bind(label, text, [label](const QString& value) { showText(label, value); });
}

void Binder::bindText(QAbstractButton* button, Reader<QString> title)
{
    bind(button, title, [button](const QString& value) { ui::setTitle(button, value); });
}

void Binder::bindReadOnlyText(QLineEdit* field, Reader<QString> text)
{
    field->setReadOnly(true);
    bind(field, text, [field](const QString& value) {
        // Setting the same text again would drop the user's selection and move the cursor.
        if (field->text() == value)
            return;
        field->setText(value);
        // `setText` leaves the cursor at the end, which would show the tail of a long text and not
        // its beginning.
        field->setCursorPosition(0);
    });
}

void Binder::bindReadOnlyText(QPlainTextEdit* area, Reader<QString> text)
{
    area->setReadOnly(true);
    bind(area, text, [area](const QString& value) {
        // `setPlainText` resets the cursor and the selection even if the text is the same.
        if (area->toPlainText() != value)
            area->setPlainText(value);
    });
}

void Binder::bindTextOrHide(QLabel* label, Reader<QString> text)
{
    bind(label, text, [label](const QString& value) {
        showText(label, value);
        setShown(label, !value.isEmpty());
    });
}

void Binder::bindPlaceholder(QLineEdit* field, Reader<QString> text)
{
    bind(field, text, [field](const QString& value) {
        // The accessible name follows the placeholder only while the two are equal, as when both
        // are still empty; a name given separately is kept. The comparison must come before the
        // placeholder changes.
        if (field->accessibleName() == field->placeholderText())
            field->setAccessibleName(value);
        field->setPlaceholderText(value);
    });
}

void Binder::bindToolTip(QWidget* widget, Reader<QString> text)
{
    bind(widget, text, [widget](const QString& value) { widget->setToolTip(plainToolTip(value)); });
}

void Binder::bindEnabled(QWidget* widget, Reader<bool> enabled)
{
    bind(widget, enabled, &QWidget::setEnabled);
}

void Binder::bindEnabled(QAction* action, Reader<bool> enabled)
{
    bind(action, enabled, &QAction::setEnabled);
}

void Binder::bindDisabled(QWidget* widget, Reader<bool> disabled)
{
    bind(widget, disabled, &QWidget::setDisabled);
}

void Binder::bindVisible(QWidget* widget, Reader<bool> visible)
{
    bind(widget, visible, [widget](bool value) { setShown(widget, value); });
}

void Binder::bindVisible(QAction* action, Reader<bool> visible)
{
    bind(action, visible, &QAction::setVisible);
}

void Binder::bindHidden(QWidget* widget, Reader<bool> hidden)
{
    // Goes through `bindVisible` so that a widget without a parent is not opened as a window here
    // either.
    bindVisible(widget, [hidden] { return !hidden(); });
}

void Binder::bindIcon(QAbstractButton* button, Reader<QIcon> icon)
{
    bind(button, icon, &QAbstractButton::setIcon);
}

void Binder::bindIcon(OLImageView* view, Reader<QIcon> icon)
{
    bind(view, icon, &OLImageView::setIcon);
}

void Binder::bindProgress(QProgressBar* bar, Reader<double> fraction)
{
    bind(bar, fraction, [bar](double value) {
        // NaN is tested for separately because `clamp` would let it through to the rounding. In a
        // range of 50 to 150, 0.25 gives 75, and 1.7 counts as 1 and gives 150.
        const double done = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
        bar->setValue(bar->minimum() + qRound(done * (bar->maximum() - bar->minimum())));
    });
}

void Binder::bindItems(QComboBox* box, Reader<QStringList> items)
{
    bind(box, items, [box](const QStringList& value) {
        QStringList shown;
        for (int index = 0; index < box->count(); ++index)
            shown.append(box->itemText(index));
        // Refilling an unchanged list would lose the current choice for nothing.
        if (shown == value)
            return;

        // `clear` empties the line edit too, so what the user has typed and the caret are saved
        // first.
        QLineEdit* field = box->lineEdit();
        const QString typed = box->currentText();
        const int caret = field ? field->cursorPosition() : 0;
        box->clear();
        box->addItems(value);
        if (field) {
            // If the typed text is not an item the index is -1, which means no choice. Choosing an
            // index rewrites the field, so the text is restored after it, and the caret last,
            // since `setText` moves it.
            box->setCurrentIndex(static_cast<int>(value.indexOf(typed)));
            field->setText(typed);
            field->setCursorPosition(caret);
        }
    });
}

void Binder::endWith(QObject* widget, Subscription subscription)
{
    // The lambda holds its own copy of the subscription and cancels it when the widget is
    // destroyed. With `this` as context, the connection also ends with the binder.
    connect(widget, &QObject::destroyed, this, [subscription]() mutable { subscription.cancel(); });
}

void Binder::connectClick(QAbstractButton* button, std::function<void()> handler)
{
    on(button, &QAbstractButton::clicked, afterCommitting(std::move(handler)));
}

void Binder::connectClick(QAction* action, std::function<void()> handler)
{
    on(action, &QAction::triggered, afterCommitting(std::move(handler)));
}

void Binder::connectReturn(QLineEdit* field, std::function<void()> handler)
{
    on(field, &QLineEdit::returnPressed, afterCommitting(std::move(handler)));
}

} // namespace ol
