/*
 * Finds controls by walking the widget tree and comparing what each one says, then works them with
 * synthetic mouse and key events. Lookups all rest on one list of visible widgets, whose order
 * decides which of several matches wins. Actions end by letting the event loop settle, so a test
 * can check the outcome on its next line. Two colour helpers measure how well drawn content stands
 * out.
 */
#include "tests/support/Widgets.h"

#include "foundation/Strings.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/support/ScenePlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <cmath>

namespace ol::test {
namespace {

// Buttons, and labels with a buddy, treat an ampersand as a shortcut mark and write a real one
// doubled, so "Q&&A" is read as "Q&A". A label without a buddy shows its text as it is. A line
// edit gives its display text, so a password comes out masked. Other widgets give an empty string.
QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->buddy() ? label->text().replace(u"&&"_s, u"&"_s) : label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().replace(u"&&"_s, u"&"_s);
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->displayText();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        return area->toPlainText();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    return {};
}

void collectVisible(QWidget* widget, QList<QWidget*>& result)
{
    result << widget;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden child takes its whole subtree with it. isHidden is true only for a widget
        // hidden in its own right, so children of a window that is not yet shown still count.
        // Child windows are left out because they are not part of their parent's surface.
        if (!child->isWindow() && !child->isHidden())
            collectVisible(child, result);
    }
}

} // namespace

QList<QWidget*> visibleWidgets(const QWidget* scope)
{
    QList<QWidget*> roots = scope ? QList{const_cast<QWidget*>(scope)} : sample::shownWindows();
    QList<QWidget*> result;
    // Roots are taken from the end of the list, so the last window's controls come first and win
    // when two windows have a control of the same name.
    while (!roots.isEmpty())
        collectVisible(roots.takeLast(), result);
    return result;
}

bool isNamed(const QWidget* widget, const QString& name)
{
    // The tooltip is compared twice, as written and with its markup removed, so "<b>Save</b>" also
    // answers to "Save".
    return textOf(widget) == name || widget->accessibleName() == name || widget->property("placeholderText") == name
           || widget->toolTip() == name || QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText() == name;
}

void failToFind(const QWidget* scope, const QString& name)
{
    // Both values go into one call of arg, so a "%2" inside `name` is not replaced in turn.
    throw std::runtime_error(
        u"No such control: \"%1\". Visible: %2"_s.arg(name, visibleTexts(scope).join(u" | ")).toStdString());
}

QStringList visibleTexts(const QWidget* scope)
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets(scope))
        texts << textOf(widget);
    texts.removeAll(QString());
    return texts;
}

bool shows(const QWidget* scope, const QString& text)
{
    return !visibleTexts(scope).filter(text).isEmpty();
}

void click(QWidget* widget, Qt::KeyboardModifiers modifiers)
{
    // A check box or radio button may be stretched far beyond the part that takes clicks.
    const bool hasIndicator = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    // A check box 300 wide and 20 high is clicked at (8, 10), where its indicator is, and not near
    // x = 149.
    clickAt(widget, hasIndicator ? QPoint(8, widget->height() / 2) : widget->rect().center(), Qt::LeftButton,
            modifiers);
}

void click(const QWidget* scope, const QString& buttonName)
{
    click(findButton(scope, buttonName));
}

void clickAt(QWidget* widget, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The press may delete the widget, and releasing on it would then use a dangling pointer.
    // QPointer turns null in that case.
    const QPointer guard = widget;
    QTest::mousePress(widget, button, modifiers, position);
    if (guard)
        QTest::mouseRelease(widget, button, modifiers, position);
    sample::settle();
}

void doubleClickAt(QWidget* widget, QPoint position)
{
    const QPointer guard = widget;
    // This first click settles before the double click follows, so whatever it sets off has
    // already happened. The guard is asked again before each further event.
    clickAt(widget, position);
    if (guard)
        QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    if (guard)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
    sample::settle();
}

void focus(QWidget* widget)
{
    widget->activateWindow();
    widget->setFocus();
    sample::settle();
}

void typeInto(QWidget* field, const QString& text)
{
    focus(field);
    // Selects everything, so the first character typed replaces the old content. An empty text
    // types nothing, hence the Backspace.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    // Goes by code point and not by UTF-16 unit, so a character outside the basic plane arrives in
    // one key event instead of as two halves.
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString::fromUcs4(&character, 1));
            QApplication::sendEvent(field, &event);
        }
    }
    sample::settle();
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget->isWindow() && widget->focusWidget() ? widget->focusWidget() : widget, key, modifiers);
    sample::settle();
}

double contrast(const QColor& a, const QColor& b)
{
    // Undoes the sRGB curve for each channel before weighting them, since light adds up only in
    // linear values.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    // std::minmax of two temporaries would hand back references to them.
    const double first = luminance(a);
    const double second = luminance(b);
    // Dividing the larger by the smaller makes the order of the arguments irrelevant. Black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor strongestInk(const QImage& picture, const QColor& ground)
{
    // Starting from the ground, whose contrast with itself is 1, makes a blank picture return the
    // ground. Among equals the first pixel wins.
    QColor strongest = ground;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor color = picture.pixelColor(x, y);
            if (contrast(color, ground) > contrast(strongest, ground))
                strongest = color;
        }
    }
    return strongest;
}

} // namespace ol::test
