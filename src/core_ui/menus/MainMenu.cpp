/*
 * Keeps the main menu, the help menu and the list of windows in one state object, made on first
 * use as a child of the application. The main menu is observable, so code that reads it inside
 * `observe` hears of a new one. The help menu is held weakly and lives only as long as something
 * else holds it. Window entries are built afresh on each call.
 */
#include "core_ui/menus/MainMenu.h"

#include "core_ui/menus/OLMenu.h"
#include "foundation/Observable.h"

#include <QApplication>

namespace ol::MainMenu {

namespace {

/// A child of the application, so that no menu outlives it.
struct State : QObject {
    using QObject::QObject;

    Observable<std::shared_ptr<OLMenu>> mainMenu;
    std::weak_ptr<OLMenu> helpMenu;
    QList<QPointer<QWidget>> windows;
};

State& state()
{
    static QPointer<State> state;
    if (!state) {
        state = new State(qApp);
        // Widgets must go before the application starts to come apart.
        qAddPostRoutine([] {
            set(nullptr);
            // A released menu is only queued for deletion, and by now no event loop runs to carry
            // that out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    return *state;
}

void bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

std::shared_ptr<OLMenu> current()
{
    return state().mainMenu.get();
}

void set(std::shared_ptr<OLMenu> menu)
{
    state().mainMenu.set(std::move(menu));
}

std::shared_ptr<OLMenu> helpMenu()
{
    return state().helpMenu.lock();
}

void setHelpMenu(std::shared_ptr<OLMenu> menu)
{
    state().helpMenu = menu;
}

void addWindowsItem(QWidget* window)
{
    if (!state().windows.contains(window))
        state().windows.append(window);
}

void removeWindowsItem(QWidget* window)
{
    state().windows.removeAll(window);
}

MenuEntries windowsItems()
{
    // Destroyed windows leave null pointers behind, which must go before the loop reads titles.
    state().windows.removeAll(nullptr);

    MenuEntries entries;
    for (const QPointer<QWidget>& window : std::as_const(state().windows)) {
        entries.push_back({.title = window->windowTitle(), .checked = window->isActiveWindow(), .action = [window] {
                               if (window)
                                   bringToFront(window);
                           }});
    }
    return entries;
}

} // namespace ol::MainMenu
