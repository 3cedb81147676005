#pragma once

#include "tests/support/UiTest.h"

#include <QCoreApplication>

namespace ol::test {

/// A test in which a person uses the program through the X server. The program runs on the main thread, where it may
/// block in a box or a drag as it does for anyone. The person runs on another, and reads the screen only in `look`.
///
/// Every step waits until it can be taken, and ends the journey with a failure if that moment never comes.
class Journey : public UiTest {
protected:
    using Condition = std::function<bool()>;

    /// A point in a widget. No widget means that it is not on the screen yet.
    struct Spot {
        QWidget* widget = nullptr;
        QPoint position;
    };
    using Locator = std::function<Spot()>;

    /// Runs the program until `steps` has returned. The functions below are for `steps` to call.
    void travel(const std::function<void()>& steps);

    /// Calls `read` on the main thread.
    template <typename Read>
    static auto look(Read read)
    {
        decltype(read()) result{};
        QMetaObject::invokeMethod(
            qApp, [&] { result = read(); }, Qt::BlockingQueuedConnection);
        return result;
    }

    /// The desktop's clock stands still meanwhile.
    static void await(const QString& what, const Condition& condition);
    /// Moves the desktop's clock on in small steps, so that no state is missed however slow the machine is.
    void passTimeUntil(const QString& what, const Condition& condition);
    void awaitText(const QString& text);

    /// The middle of the first enabled W with that name.
    template <typename W>
    static Locator the(const QString& name = {})
    {
        return [name] {
            W* widget = tryFind<W>(nullptr, name);
            return widget && widget->isEnabled() ? Spot{widget, widget->rect().center()} : Spot{};
        };
    }

    static void clickOn(const Locator& locate);
    static void clickButton(const QString& name);
    /// In the menu that is open.
    static void clickMenuItem(const QString& title);
    static void drag(const Locator& from, const Locator& to);

    /// `key` is in xdotool's words: "Return", "ctrl+q".
    static void press(const QString& key);
    /// A line break presses Return.
    static void type(const QString& text);
    /// Clicks into the field and types over what it holds.
    static void fillIn(const QString& fieldName, const QString& text);
    static void awaitFocus(const QString& name);
    /// Presses Tab until the control with that name has the keyboard.
    static void tabTo(const QString& name);
    /// Has the window manager raise the window, as a click on its title does.
    static void activate(const Locator& locate);

    /// Presses Ctrl+Q in the window with the menu bar, and waits for the program to end.
    void quit();

private:
    static void pointAt(const Locator& locate);
};

} // namespace ol::test
