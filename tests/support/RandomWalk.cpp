/*
 * Drives the program's windows with random but repeatable input. run() opens a scene and takes its
 * steps from single-shot timers, so that they go on inside a modal loop that an earlier step
 * opened. A step waits, runs a host event, or hands the open menu or a window to useMenu() or
 * useWindow(), which turn further draws into mouse and key events. The draws share one generator
 * through below(), so adding, removing or reordering a draw changes the walk that a seed stands
 * for.
 */
#include "tests/support/RandomWalk.h"

#include "core_ui/windows/OLWindow.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace ol::test {
namespace {

using namespace std::chrono_literals;

int loopLevel()
{
    // Grows by one with each nested exec(), but not while processEvents() runs; run() relies on
    // this difference.
    return QThread::currentThread()->loopLevel();
}

/// The windows that take input now.
QList<QWidget*> reachableWindows()
{
    QList<QWidget*> windows = sample::shownWindows();
    // Left out are tool tips, windows covered by a sheet, and, while an application-modal dialog
    // is up, everything but that dialog.
    windows.removeIf([](const QWidget* widget) {
        const auto* window = qobject_cast<const OLWindow*>(widget);
        const QWidget* modal = QApplication::activeModalWidget();
        return widget->windowType() == Qt::ToolTip || (window && window->attachedSheet())
               || (modal && modal->windowModality() == Qt::ApplicationModal && modal != widget);
    });
    return windows;
}

/// What a window manager does on a click.
void activate(QWidget* widget)
{
    if (!QApplication::activePopupWidget() && !widget->window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        widget->activateWindow();
}

template <typename Predicate>
QList<QWidget*> enabledWidgets(const QWidget* window, Predicate predicate)
{
    QList<QWidget*> widgets = visibleWidgets(window);
    widgets.removeIf(
        [&](QWidget* widget) { return !widget->isEnabled() || widget->size().isEmpty() || !predicate(widget); });
    return widgets;
}

} // namespace

RandomWalk::RandomWalk(FakeDesktop& desktop, unsigned seed, Watchdog& watchdog)
    : m_desktop(desktop)
    , m_watchdog(watchdog)
    , m_random(seed)
{
}

unsigned RandomWalk::seedOr(unsigned fallback)
{
    // A variable that is set but holds no number gives 0, not the fallback.
    return qEnvironmentVariableIsSet("OL_WALK_SEED") ? qEnvironmentVariableIntValue("OL_WALK_SEED") : fallback;
}

int RandomWalk::stepsOr(int fallback)
{
    return qEnvironmentVariableIsSet("OL_WALK_STEPS") ? qEnvironmentVariableIntValue("OL_WALK_STEPS") : fallback;
}

void RandomWalk::addHostEvent(const QString& name, std::function<void()> event)
{
    m_hostEvents.append({name, std::move(event)});
}

qsizetype RandomWalk::below(qsizetype count)
{
    // A count of 0 gives 0 instead of a division by zero. oneOf() would then still read the first
    // element, so its callers make sure that the list isn't empty.
    return qsizetype(m_random() % std::max<qsizetype>(count, 1));
}

void RandomWalk::setQuit(std::function<void()> quit)
{
    m_quit = std::move(quit);
}

void RandomWalk::stop()
{
    m_isStopped = true;
}

int RandomWalk::run(const sample::Scene& scene, int steps, const std::function<void()>& beforeRelease)
{
    sample::Stage stage;
    QEventLoop loop;
    int taken = 0;
    bool hasEnded = false;
    // A step may block in a modal loop, and the next ones are then taken inside it. But none starts while the one
    // before merely lets events through.
    const int outsideLevel = loopLevel();
    // The loop level of the step in progress. From outside level 0, the first step runs at level 1
    // and sets this to 1. A timer that fires while the step processes events still sees 1 and is
    // turned away; one that fires in a dialog's exec() sees 2 and takes the next step there.
    int busyLevel = outsideLevel;
    std::function<void()> scheduleStep = [&] {
        // The loop is the context object, so a timer still pending when run() returns is dropped
        // with it and never touches the captured locals.
        QTimer::singleShot(1ms, &loop, [&] {
            if (hasEnded) {
                // The modal loops that the steps began end as well.
                if (loopLevel() > outsideLevel + (loop.isRunning() ? 1 : 0)) {
                    scheduleStep();
                    stage.closeWindows();
                }
                return;
            }
            // Scheduled before the step, since the step may block in a modal loop and only a
            // pending timer can carry the walk on inside it.
            scheduleStep();
            if (loopLevel() <= busyLevel) {
                // Some scenes wait for time to pass as they open.
                if (taken == 0 && !loop.isRunning())
                    m_desktop.advance(10ms);
                return;
            }
            // Raised before settle(), whose events may fire the next timer, and put back at the
            // end, so that nested steps unwind to the level of the step around them.
            const int outerLevel = std::exchange(busyLevel, loopLevel());
            sample::settle();
            if (taken < steps && !m_isStopped && !sample::shownWindows().isEmpty()) {
                ++taken;
                m_watchdog.feed();
                step();
            } else {
                steps = taken;
                // Set before quitting: quitting may run events or loops of its own, and timers
                // that fire there must no longer take steps.
                hasEnded = true;
                trace(u"end"_s);
                m_quit ? m_quit() : stage.closeWindows();
                loop.exit();
            }
            busyLevel = outerLevel;
        });
    };

    m_watchdog.feed();
    scheduleStep();
    scene.open(stage);
    // The scene may block in a modal loop of its own while it opens, and the whole walk may pass
    // in there. The exit() has then been called already, and nothing would end a loop started now.
    if (!hasEnded)
        loop.exec();
    if (beforeRelease)
        beforeRelease();
    stage.release();
    return taken;
}

void RandomWalk::step()
{
    // Of 100 draws, 0 to 4 wait and 5 to 14 run a host event. Without host events those ten go to
    // the input branches as well. An open pop-up comes before the windows.
    const auto chance = below(100);
    if (chance < 5) {
        trace(u"wait"_s);
        m_desktop.advance(oneOf(std::array<std::chrono::milliseconds, 5>{100ms, 500ms, 1s, 3s, 31s}));
    } else if (chance < 15 && !m_hostEvents.isEmpty()) {
        // A copy, so the event may itself add host events without pulling its own function away.
        const auto [name, event] = oneOf(m_hostEvents);
        trace(name);
        event();
    } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        useMenu(menu);
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
        useWindow(popup);
    } else if (const auto windows = reachableWindows(); !windows.isEmpty()) {
        // The last window is favoured: among four it is chosen with 1/2 + 1/8, or 62.5 %.
        useWindow(below(2) ? windows.last() : oneOf(windows));
    }
}

void RandomWalk::useMenu(QMenu* menu)
{
    QList<QAction*> items = menu->actions();
    items.removeIf([](const QAction* item) { return item->isSeparator() || !item->isVisible() || !item->isEnabled(); });
    if (items.isEmpty() || below(10) == 0)
        return press(menu, Qt::Key_Escape);

    QAction* item = oneOf(items);
    trace(u"choose "_s + item->text());
    menu->setActiveAction(item);
    // If making the item active opened its submenu, that is the active pop-up now, and a later
    // step goes on in it. The pointers are only compared, so the menu may be gone as well.
    if (QApplication::activePopupWidget() == menu)
        press(menu, Qt::Key_Return);
}

void RandomWalk::useWindow(QWidget* window)
{
    const auto buttons = enabledWidgets(window, [](QWidget* w) { return qobject_cast<QAbstractButton*>(w); });
    const auto fields = enabledWidgets(
        window, [](QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); });
    const auto surfaces = enabledWidgets(
        window, [](QWidget* w) { return w->focusPolicy() != Qt::NoFocus || qobject_cast<QMenuBar*>(w); });
    // A draw whose branch has no target falls through to the next that fits: in a window without
    // buttons, 10 types into a field, or clicks somewhere if there are no fields either.
    const auto chance = below(100);

    if (chance < 35 && !buttons.isEmpty()) {
        QWidget* button = oneOf(buttons);
        // Near the left edge, where a check box has its indicator however wide it is stretched. A
        // button 10 wide is hit at 5.
        click(button, {std::min(8, button->width() / 2), button->height() / 2});
    } else if (chance < 45 && !fields.isEmpty()) {
        type(oneOf(fields));
    } else if (chance < 85) {
        // Rows and menu titles start at the top left, so most clicks go there.
        QWidget* widget = surfaces.isEmpty() || below(5) == 0 ? window : oneOf(surfaces);
        // Three times in four the click stays in the top left 320 by 320, so a surface of 900 by
        // 600 gets x from 0 to 319.
        const QSize area = below(4) ? widget->size().boundedTo({320, 320}) : widget->size();
        const QPoint position{int(below(area.width())), int(below(area.height()))};
        const auto kind = below(5);
        click(widget, position, kind == 0 ? Qt::RightButton : Qt::LeftButton, kind == 1 ? 2 : 1);
    } else if (chance < 96) {
        const auto keys = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Delete,
                           Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right, Qt::Key_F2};
        const Qt::Key key = oneOf(keys);
        press(window, key, below(6) ? Qt::NoModifier : Qt::ShiftModifier);
    } else if (chance < 98) {
        trace(u"resize"_s, window);
        window->resize({int(200 + below(1100)), int(200 + below(550))});
    } else if (auto* closable = qobject_cast<OLWindow*>(window)) {
        trace(u"close"_s, window);
        closable->performClose();
    }
}

void RandomWalk::click(QWidget* widget, QPoint position, Qt::MouseButton button, int count)
{
    trace(u"click %1 x%2 at %3,%4"_s.arg(button).arg(count).arg(position.x()).arg(position.y()), widget);
    const QPoint place = widget->mapTo(widget->window(), position);
    const QPointer<QWindow> window = widget->window()->windowHandle();
    // Without a native window there is nothing to send to, and part of a widget may lie outside
    // its window, where no real click could reach it.
    if (!window || !widget->window()->rect().contains(place))
        return;
    activate(widget);

    // Through the window, so that modality, pop-ups and context menus work as they do for a real mouse.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    // The jump in time above keeps this click from pairing with the one before. Inside the loop
    // the events are 1 ms apart, so a count of 2 makes a double click.
    for (int i = 0; i < count; ++i) {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
            // Checked for each event, since the press may already have destroyed the window.
            if (window)
                qt_handleMouseEvent(window, place, window->mapToGlobal(place), held, button, type, {},
                                    ++QTest::lastMouseTimestamp);
        }
    }
}

void RandomWalk::type(QWidget* field)
{
    const auto texts = {u""_s,       u"731 204 668"_s,  u"m482-915-307"_s,  u"mara@example.com"_s,
                        u"123456"_s, u"work"_s,         u"<b>x</b> & %2"_s, u"../.."_s,
                        u"-1"_s,     QString(300, u'W')};
    const QString text = oneOf(texts);
    trace(u"type "_s + text.left(20), field);

    const QPointer<QWidget> window = field->window();
    activate(field);
    field->setFocus();
    // Select all and Backspace empty the field first. With the empty text chosen, that is the
    // whole step.
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_A, Qt::ControlModifier), {Qt::Key_Backspace, Qt::NoModifier}}) {
        if (window)
            press(window, key, modifiers);
    }
    // The text travels in a single key event to the window, which passes it to its focus widget;
    // hence setFocus() before.
    if (window && !text.isEmpty())
        press(window, Qt::Key_unknown, {}, text);
}

void RandomWalk::press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    trace(u"press "_s + QKeySequence(modifiers | key).toString(), window);
    const QPointer<QWindow> handle = window->windowHandle();
    // From here only the guarded handle is used, as the key press may delete the widget. The
    // release is then left out.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (handle)
            qt_handleKeyEvent(handle, type, key, modifiers, text);
    }
}

void RandomWalk::trace(const QString& action, const QWidget* widget) const
{
    if (!qEnvironmentVariableIsSet("OL_WALK_TRACE"))
        return;
    const QString target = widget ? u" on %1 \"%2%3\" in \"%4\""_s.arg(
                               QLatin1StringView(widget->metaObject()->className()), widget->accessibleName(),
                               widget->property("text").toString().left(30), widget->window()->windowTitle())
                                  : QString();
    std::fprintf(stderr, "%s\n", qUtf8Printable(action + target));
}

} // namespace ol::test
