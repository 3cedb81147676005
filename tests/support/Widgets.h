#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QStringList>

#include <stdexcept>

/// Finding and working controls as a person does: by what they say, with mouse and keyboard.
/// `scope` is a window or any widget in one; null means every window on the screen, the topmost first.
namespace ol::test {

/// The visible widgets in `scope`.
QList<QWidget*> visibleWidgets(const QWidget* scope = nullptr);

/// Whether `name` is the widget's text, accessible name, placeholder, caption or tooltip.
bool isNamed(const QWidget* widget, const QString& name);

/// The first visible W with that name, or of any name if it is empty. Null if there is none.
template <typename W>
W* tryFind(const QWidget* scope, const QString& name = {})
{
    for (QWidget* widget : visibleWidgets(scope)) {
        if (auto* match = dynamic_cast<W*>(widget); match && (name.isEmpty() || isNamed(widget, name)))
            return match;
    }
    return nullptr;
}

/// Ends the test with a failure that lists what `scope` shows.
[[noreturn]] void failToFind(const QWidget* scope, const QString& name);

/// The same, but the test fails and ends if there is none.
template <typename W>
W* find(const QWidget* scope, const QString& name = {})
{
    if (W* widget = tryFind<W>(scope, name))
        return widget;
    failToFind(scope, name);
}

inline QAbstractButton* findButton(const QWidget* scope, const QString& name)
{
    return find<QAbstractButton>(scope, name);
}

inline QLineEdit* findField(const QWidget* scope, const QString& name = {})
{
    return find<QLineEdit>(scope, name);
}

/// What the visible labels, buttons and fields say.
QStringList visibleTexts(const QWidget* scope = nullptr);
/// Whether one of those texts contains `text`.
bool shows(const QWidget* scope, const QString& text);

// Each of these lets the event loop settle afterwards.

void click(QWidget* widget, Qt::KeyboardModifiers modifiers = {});
void click(const QWidget* scope, const QString& buttonName);
void clickAt(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
void doubleClickAt(QWidget* widget, QPoint position);

/// Activates the widget's window and gives it the keyboard.
void focus(QWidget* widget);
/// Focuses the field and types over what it holds.
void typeInto(QWidget* field, const QString& text);
/// Presses a key in `widget`, or in the focused control if `widget` is a window.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
/// The colour in `picture` that stands out most from `ground`: the ink of what is drawn on it.
QColor strongestInk(const QImage& picture, const QColor& ground);

} // namespace ol::test
