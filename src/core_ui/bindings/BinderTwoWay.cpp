/*
 * Joins editable widgets to a getter and a setter. `link` feeds the model's value to a widget and
 * returns a function for the user's edits, which writes the edit and then shows what the model
 * holds; a flag shared by the two drops signals that the showing itself causes. The `bind` methods
 * differ in how they show a value and in which signal they take for an edit. Text bound on commit
 * waits in a `DeferredWrite`, and the button handlers call `commitEditing` first, so that such
 * text is written before the click takes effect.
 */
#include "core_ui/bindings/Binder.h"

#include "core_ui/bindings/DeferredWrite.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace ol {
namespace {

// Where the model refuses or corrects what was typed, the text after the caret is the part that stays the same.
// So the caret keeps its distance from the end.

void showText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    // With "12a45" and the caret at 3, two characters follow it. If the model answers "1245", the
    // caret goes to 4 - 2 = 2, still before "45". A text shorter than that tail puts it at 0.
    const qsizetype afterCaret = field->text().size() - field->cursorPosition();
    field->setText(text);
    field->setCursorPosition(static_cast<int>(qMax(0, text.size() - afterCaret)));
}

void showText(QPlainTextEdit* area, const QString& text)
{
    const QString shown = area->toPlainText();
    // `setPlainText` clears the undo history and resets the caret, so it must not run when the
    // text is already right.
    if (shown == text)
        return;
    const int afterCaret = static_cast<int>(shown.size()) - area->textCursor().position();
    area->setPlainText(text);
    if (area->hasFocus()) {
        QTextCursor cursor = area->textCursor();
        // `characterCount` includes the final paragraph separator, hence the 1 taken off.
        cursor.setPosition(qMax(0, area->document()->characterCount() - 1 - afterCaret));
        area->setTextCursor(cursor);
    }
}

} // namespace

template <class T>
std::function<void(T)> Binder::link(QObject* widget, TwoWay<T> model, std::function<void(const T&)> show)
{
    // Some controls report a change by the program like one by the user.
    const auto showing = std::make_shared<bool>(false);
    const auto showQuietly = [showing, show](const T& value) {
        const QScopedValueRollback guard(*showing, true);
        show(value);
    };
    bind(widget, model.read, showQuietly);

    // Writing may delete the widget, so `alive` is tested afterwards, before anything is shown.
    return [alive = QPointer(widget), showing, model, showQuietly](const T& edited) {
        if (*showing)
            return;
        model.write(edited);
        // A refusal notifies nobody.
        if (alive)
            showQuietly(model.read());
    };
}

void Binder::bindText(QLineEdit* field, TwoWay<QString> text)
{
    on(field, &QLineEdit::textEdited,
       link<QString>(field, text, [field](const QString& value) { showText(field, value); }));
}

void Binder::bindText(QPlainTextEdit* area, TwoWay<QString> text)
{
    const auto edit = link<QString>(area, text, [area](const QString& value) { showText(area, value); });
    // `textChanged` fires for `setPlainText` too, so this binding relies on the flag in `link` to
    // tell the user's typing from the model's updates.
    on(area, &QPlainTextEdit::textChanged, [area, edit] { edit(area->toPlainText()); });
}

void Binder::bindText(QComboBox* box, TwoWay<QString> text)
{
    const auto edit = link<QString>(box, text, [box](const QString& value) { showText(box->lineEdit(), value); });
    on(box->lineEdit(), &QLineEdit::textEdited, edit);
    // Picking an item from the list does not emit `textEdited`, so it needs its own connection.
    on(box, &QComboBox::textActivated, edit);
}

void Binder::bindChecked(QAbstractButton* button, TwoWay<bool> checked)
{
    button->setCheckable(true);
    const auto edit = link<bool>(button, checked, [button](bool value) {
        // An exclusive button cannot be turned off.
        const bool exclusive = button->autoExclusive();
        // Exclusivity is lifted only to switch off. When switching on it stays, so that the
        // sibling buttons go off.
        button->setAutoExclusive(exclusive && value);
        button->setChecked(value);
        button->setAutoExclusive(exclusive);
    });
    // The button has flipped itself by the time this runs; if the model refuses, `edit` flips it
    // back.
    on(button, &QAbstractButton::clicked, [edit](bool value) {
        commitEditing();
        edit(value);
    });
}

void Binder::bindIndex(QComboBox* box, TwoWay<int> index)
{
    on(box, &QComboBox::activated, link<int>(box, index, [box](int value) { box->setCurrentIndex(value); }));
    // The items may arrive after the index.
    on(box->model(), &QAbstractItemModel::rowsInserted, [box, index] { box->setCurrentIndex(index.read()); });
}

void Binder::bindValue(QAbstractSlider* slider, TwoWay<int> value)
{
    const auto edit = link<int>(slider, value, [slider](int shown) { slider->setValue(shown); });
    // At this signal the slider's position has moved but its value has not, so `value()` would
    // still give the old number.
    on(slider, &QAbstractSlider::actionTriggered, [slider, edit] { edit(slider->sliderPosition()); });
}

void Binder::bindValue(QSpinBox* field, TwoWay<int> value)
{
    // `valueChanged` also fires for `setValue`, which the flag in `link` filters out. The
    // comparison keeps an equal value from reformatting text that is still being typed.
    on(field, &QSpinBox::valueChanged, link<int>(field, value, [field](int shown) {
           if (field->value() != shown)
               field->setValue(shown);
       }));
}

void Binder::bindTextOnCommit(QLineEdit* field, TwoWay<QString> text)
{
    auto* typed = new DeferredWrite(field);
    // While a write is pending, a change in the model leaves the typed text alone. `commit` clears
    // the pending state before it calls `edit`, so the model's answer is shown again after the
    // write.
    const auto edit = weakCallback(this, link<QString>(field, text, [field, typed](const QString& value) {
                                       if (!typed->isPending())
                                           showText(field, value);
                                   }));
    // Each keystroke replaces the stored write, and the text is read only on commit, so the model
    // gets just the final text.
    connect(field, &QLineEdit::textEdited, typed,
            [field, typed, edit] { typed->defer([field, edit] { edit(field->text()); }); });
    connect(field, &QLineEdit::editingFinished, typed, &DeferredWrite::commit);
}

void Binder::bindButtonIndex(const QList<QAbstractButton*>& buttons, TwoWay<int> index)
{
    if (buttons.isEmpty())
        return;
    // The group belongs to the first button, so the whole binding ends when that button is
    // deleted.
    auto* group = new QButtonGroup(buttons.first());
    for (int id = 0; QAbstractButton * button : buttons) {
        button->setCheckable(true);
        // Ids are positions in the list, from 0, so an index of -1 matches no button and leaves
        // them all off.
        group->addButton(button, id++);
    }

    const auto edit = link<int>(group, index, [group](int chosen) {
        // An exclusive group cannot be left with none on.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == chosen);
        group->setExclusive(true);
    });
    on(group, &QButtonGroup::idClicked, [edit](int chosen) {
        commitEditing();
        edit(chosen);
    });
}

} // namespace ol
