/*
 * Mirrors the actions of the current main menu in a bar. When another menu is set, the observer
 * calls `showMenu`, which swaps all the actions; in between, an event filter on the menu copies
 * single additions and removals. The actions still belong to the menu, and the bar only lists
 * them.
 */
#include "core_ui/menus/OLMenuBar.h"

#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "foundation/Observable.h"

#include <QActionEvent>

namespace ol {

OLMenuBar::OLMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setNativeMenuBar(false);
    observe(
        this, [] { return MainMenu::current().get(); }, [this](OLMenu* menu) { showMenu(menu); });
}

QSize OLMenuBar::sizeHint() const
{
    return actions().isEmpty() ? QSize(0, 0) : QMenuBar::sizeHint();
}

QSize OLMenuBar::minimumSizeHint() const
{
    return actions().isEmpty() ? QSize(0, 0) : QMenuBar::minimumSizeHint();
}

int OLMenuBar::heightForWidth(int width) const
{
    return actions().isEmpty() ? 0 : QMenuBar::heightForWidth(width);
}

bool OLMenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_menu)
        return QMenuBar::eventFilter(watched, event);

    if (event->type() == QEvent::ActionAdded) {
        const auto* added = static_cast<QActionEvent*>(event);
        // `before()` is null for an action added at the end, and `insertAction` then appends here
        // too.
        insertAction(added->before(), added->action());
    } else if (event->type() == QEvent::ActionRemoved) {
        removeAction(static_cast<QActionEvent*>(event)->action());
    }
    return false;
}

void OLMenuBar::showMenu(QMenu* menu)
{
    if (m_menu)
        m_menu->removeEventFilter(this);
    clear();

    m_menu = menu;
    if (menu) {
        addActions(menu->actions());
        menu->installEventFilter(this);
    }
    updateGeometry();
}

} // namespace ol
