/*
 * Stands in for a user's clicks on menus and push buttons, by finding the widget and calling it
 * directly.
 */
#include "sample_host/shell/host/SceneSteps.h"

#include "core_ui/menus/OLMenu.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

namespace ol::sample {

void openMenu(const QMenuBar* bar, QAction* item)
{
    // The item must have a menu, and that menu must be an `OLMenu`, since the cast is not checked
    // at run time.
    static_cast<OLMenu*>(item->menu())->popUp(bar->mapToGlobal(bar->actionGeometry(item).bottomLeft()));
}

void press(const QString& title)
{
    // The list also holds hidden widgets, hence the test for visibility. The first match ends the
    // search.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isVisible() && button->text() == title)
            return button->click();
    }
}

} // namespace ol::sample
