#pragma once

#include "sample_host/support/Scene.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Watchdog.h"

#include <QStringList>

#include <functional>
#include <random>

class QMenu;

namespace ol::test {

/// A user who clicks, types, opens menus, answers and closes at random, also inside modal loops.
///
/// The same seed gives the same walk. In the environment, OL_WALK_SEED and OL_WALK_STEPS choose another walk,
/// and OL_WALK_TRACE prints each step before it is taken. Each step feeds the watchdog.
class RandomWalk {
public:
    RandomWalk(FakeDesktop& desktop, unsigned seed, Watchdog& watchdog);

    static unsigned seedOr(unsigned fallback);
    static int stepsOr(int fallback);

    /// Adds something that the host does now and then.
    void addHostEvent(const QString& name, std::function<void()> event);
    /// A number from 0 up to, but not including, `count`.
    qsizetype below(qsizetype count);

    template <typename List>
    auto oneOf(const List& list)
    {
        return *std::next(std::begin(list), below(std::ssize(list)));
    }

    /// Prints a line if OL_WALK_TRACE is set.
    void trace(const QString& action, const QWidget* widget = nullptr) const;

    /// How the program ends once the walk is over. By default its windows close.
    void setQuit(std::function<void()> quit);
    /// Ends the walk before its next step, as when the program has ended.
    void stop();

    /// Opens the scene and walks until `steps` are taken, no window is left or `stop` is called. Then the program
    /// quits, `beforeRelease` runs, and what the scene kept is released. Gives the steps taken.
    int run(const sample::Scene& scene, int steps, const std::function<void()>& beforeRelease = {});

private:
    void step();
    void useMenu(QMenu* menu);
    void useWindow(QWidget* window);
    void click(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton, int count = 1);
    void type(QWidget* field);
    void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

    FakeDesktop& m_desktop;
    Watchdog& m_watchdog;
    std::mt19937 m_random;
    QList<std::pair<QString, std::function<void()>>> m_hostEvents;
    std::function<void()> m_quit;
    bool m_isStopped = false;
};

} // namespace ol::test
