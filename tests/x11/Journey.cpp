/*
 * Carries out a person's steps with xdotool while the program runs on the main thread. `travel`
 * starts the person's thread and keeps the main event loop turning; the steps read the screen
 * through `look` and poll with `eventually` until it is as they need it. Pointer steps build on
 * one another: `activate` gets the window ready, `pointAt` brings the pointer onto the control,
 * and `clickOn` or `drag` works the button. A wait that runs out throws in `getLost`, and `travel`
 * turns the exception into a test failure.
 */
#include "tests/x11/Journey.h"

#include "sample_host/support/ScenePlayer.h"
#include "tests/x11/Programs.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QWindow>

namespace ol::test {
namespace {

using namespace std::chrono_literals;

/// Notes the widget that something was last dragged over.
class DragWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application also sees the events of QWindow objects, which are no
        // widgets and are passed over.
        if (event->type() == QEvent::DragMove && watched->isWidgetType())
            target = watched;
        return false;
    }

    // Turns null if the widget is destroyed during the drag.
    QPointer<QObject> target;
};

bool hasFocus(const QString& name)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && isNamed(focused, name);
}

/// A window that is still on its way to the screen may take the keyboard when it arrives.
bool allWindowsHaveArrived()
{
    // This also holds when no window is shown, so `activate` asks for its widget first.
    return std::ranges::all_of(sample::shownWindows(), &QWindow::isExposed, &QWidget::windowHandle);
}

void movePointer(QPoint position)
{
    xdotool({u"mousemove"_s, QString::number(position.x()), QString::number(position.y())});
}

[[noreturn]] void getLost(const QString& what, const QString& screen)
{
    throw std::runtime_error(u"Waited in vain for %1. %2"_s.arg(what, screen).toStdString());
}

// Reads widgets and so belongs on the main thread; callers hand it to `look`.
QString describeScreen()
{
    const QWidget* focused = QApplication::focusWidget();
    return u"Focus: %1. Visible: %2"_s.arg(QLatin1String(focused ? focused->metaObject()->className() : "none"),
                                           visibleTexts().join(u" | "));
}

} // namespace

void Journey::travel(const std::function<void()>& steps)
{
    const std::unique_ptr<QThread> person(QThread::create([&] {
        try {
            steps();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            // A drag may have broken off with the button held down, which would keep the program
            // in the drag and upset later clicks.
            QProcess::execute(u"xdotool"_s, {u"mouseup"_s, u"1"_s});
        }
    }));
    QEventLoop loop;
    // With `loop` as its context the handler runs on the main thread, where windows may be closed,
    // although the signal comes from the other one.
    QObject::connect(person.get(), &QThread::finished, &loop, [&] {
        // A journey that failed may have left the program blocked.
        stage.closeWindows();
        loop.quit();
    });
    person->start();
    loop.exec();
    // The signal can come shortly before the thread has really ended, and a QThread must not be
    // destroyed while it runs.
    person->wait();
}

// The condition runs on the main thread, so it must not call `look` itself: a blocking call queued
// to its own thread would never return.
void Journey::await(const QString& what, const Condition& condition)
{
    if (!eventually([&] { return look(condition); }))
        getLost(what, look(describeScreen));
}

// Each try that fails queues one step of 100 ms. The next try queues behind that step, so the
// condition is looked at between one step and the next.
void Journey::passTimeUntil(const QString& what, const Condition& condition)
{
    await(what, [&] {
        if (condition())
            return true;
        // On a turn of its own, since a timer may open a box that blocks.
        QMetaObject::invokeMethod(
            qApp, [this] { desktop->advance(100ms); }, Qt::QueuedConnection);
        return false;
    });
}

void Journey::awaitText(const QString& text)
{
    passTimeUntil(text, [&] { return shows(nullptr, text); });
}

void Journey::activate(const Locator& locate)
{
    const auto findWindow = [&] {
        const QWidget* widget = locate().widget;
        return widget && allWindowsHaveArrived() ? widget->window()->windowHandle() : nullptr;
    };
    // Popups and windows that refuse the keyboard only need to be on the screen. For others the X
    // server and Qt must both name the window as focused, as Qt learns of the change a little
    // later. The window is looked up anew after activation because it may have been replaced in
    // the meantime.
    const bool isActive = eventually([&] {
        const auto [identifier, takesKeyboard] = look([&] {
            const QWindow* window = findWindow();
            if (!window)
                return std::pair(QString(), false);
            return std::pair(QString::number(window->winId()),
                             window->type() != Qt::Popup && !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        });
        if (!takesKeyboard)
            return !identifier.isEmpty();
        return tryToActivate(identifier)
               && look([&] { return findWindow() && findWindow() == QGuiApplication::focusWindow(); });
    });
    if (!isActive)
        getLost(u"a control in an active window"_s, look(describeScreen));
}

void Journey::pointAt(const Locator& locate)
{
    activate(locate);
    // A new window may still be moved by the window manager, or laid out again.
    const bool isThere = eventually([&] {
        const auto [position, isReached] = look([&] {
            const auto [widget, local] = locate();
            const QPoint global = widget ? widget->mapToGlobal(local) : QPoint();
            return std::pair(global, widget && QCursor::pos() == global && widget->underMouse());
        });
        if (!isReached) {
            // Going to the neighbouring pixel first makes sure that there is movement. A pointer
            // that already stood on the spot would send no event, and a widget that appeared
            // beneath it might not notice.
            movePointer(position + QPoint(1, 0));
            movePointer(position);
        }
        return isReached;
    });
    if (!isThere)
        getLost(u"the pointer to reach a control"_s, look(describeScreen));
}

void Journey::clickOn(const Locator& locate)
{
    pointAt(locate);
    xdotool({u"click"_s, u"1"_s});
}

void Journey::clickButton(const QString& name)
{
    const Locator button = the<QAbstractButton>(name);
    // Waiting here first means that a missing button is reported by its name and not just as some
    // control.
    await(u"the button "_s + name, [&] { return button().widget != nullptr; });
    clickOn(button);
}

void Journey::clickMenuItem(const QString& title)
{
    // The menu is looked up at each try, so one that has not opened yet gives an empty spot and
    // the wait goes on.
    clickOn([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* item : menu ? menu->actions() : QList<QAction*>()) {
            if (item->text() == title)
                return Spot{menu, menu->actionGeometry(item).center()};
        }
        return Spot{};
    });
}

void Journey::drag(const Locator& from, const Locator& to)
{
    const auto watcher = look([] {
        // The last reference is dropped on the person's thread, but the filter lives on the main
        // one, so its deletion is left to that thread's event loop.
        const std::shared_ptr<DragWatcher> filter(new DragWatcher, std::mem_fn(&QObject::deleteLater));
        qApp->installEventFilter(filter.get());
        return filter;
    });
    const auto positionOf = [](const Locator& locate) {
        return look([&] { return locate().widget->mapToGlobal(locate().position); });
    };

    pointAt(from);
    // Both controls must be on the screen by now, since their widgets are used without a check.
    const QPoint start = positionOf(from);
    const QPoint end = positionOf(to);
    xdotool({u"mousedown"_s, u"1"_s});
    // Programs commonly begin a drag only when the pointer has gone some way with the button held,
    // so it moves up to 40 pixels aside before it heads for the target.
    for (const int distance : {5, 20, 40})
        movePointer(start + QPoint(distance, 0));
    // The button stays down until the target itself has seen the drag. Each try moves the pointer
    // again to cause a fresh event.
    const bool hasArrived = eventually([&] {
        movePointer(end + QPoint(1, 0));
        movePointer(end);
        return look([&] { return watcher->target == to().widget; });
    });
    if (!hasArrived)
        getLost(u"the drag to arrive"_s, look(describeScreen));
    xdotool({u"mouseup"_s, u"1"_s});
}

void Journey::press(const QString& key)
{
    xdotool({u"key"_s, key});
}

void Journey::type(const QString& text)
{
    typeKeys(text);
}

void Journey::fillIn(const QString& fieldName, const QString& text)
{
    const Locator field = the<QLineEdit>(fieldName);
    clickOn(field);
    // Keys go to whatever has the focus, so nothing is typed until the click has taken effect.
    await(u"the keyboard in "_s + fieldName, [&] { return field().widget && field().widget->hasFocus(); });
    press(u"ctrl+a"_s);
    type(text);
}

void Journey::awaitFocus(const QString& name)
{
    await(u"the keyboard in "_s + name, [&] { return hasFocus(name); });
}

void Journey::tabTo(const QString& name)
{
    constexpr int moreThanAnyWindowHas = 60;
    await(u"an active window"_s, [] { return QApplication::activeWindow() != nullptr; });
    for (int stop = 0; stop < moreThanAnyWindowHas; ++stop) {
        if (look([&] { return hasFocus(name); }))
            return;
        const QWidget* before = look(&QApplication::focusWidget);
        press(u"Tab"_s);
        // Without this wait a quick second Tab could run past the control. The old widget is only
        // compared by address, so it does no harm if it is gone by then.
        await(u"Tab to move on towards "_s + name, [&] { return QApplication::focusWidget() != before; });
    }
    getLost(u"Tab to reach "_s + name, look(describeScreen));
}

void Journey::quit()
{
    activate(the<QMenuBar>());
    press(u"ctrl+q"_s);
    await(u"the program to quit"_s, [this] { return terminations > 0; });
}

} // namespace ol::test
