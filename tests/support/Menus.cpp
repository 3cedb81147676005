/*
 * Finds and works menus, toolbars and touch bars the way a user would. Menu lookups go by visible
 * title, one level per path entry, and refresh a closed menu first because its items may be out of
 * date. Choosing walks the same path through menus that are really open and sends key events,
 * while toolbar helpers look buttons up by identifier and segment and click them with the mouse.
 */
#include "tests/support/Menus.h"

#include "core_ui/menus/MainMenu.h"
#include "core_ui/touch_bar/OLTouchBarStrip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace ol::test {

namespace {

/// An open menu was brought up to date as it opened.
void updateUnlessOpen(OLMenu& menu)
{
    if (!menu.isVisible())
        menu.updateItems();
}

OLMenuItem* visibleItem(const OLMenu& menu, const QString& title)
{
    for (OLMenuItem* item : menu.items()) {
        if (item->isVisible() && !item->isSeparator() && item->title() == title)
            return item;
    }
    return nullptr;
}

} // namespace

OLMenu* openMenu()
{
    return qobject_cast<OLMenu*>(QApplication::activePopupWidget());
}

QStringList menuTitles(OLMenu& menu)
{
    updateUnlessOpen(menu);
    QStringList titles;
    // A separator is noted and written only before the next visible item, so leading, trailing and
    // doubled ones vanish: separator, Open, separator, separator, Quit, separator reads as Open,
    // -, Quit.
    bool followsSeparator = false;
    for (const OLMenuItem* item : menu.items()) {
        if (!item->isVisible())
            continue;
        if (!item->isSeparator()) {
            if (followsSeparator && !titles.isEmpty())
                titles.append(u"-"_s);
            titles.append(item->title());
        }
        followsSeparator = item->isSeparator();
    }
    return titles;
}

OLMenuItem* findMenuItem(OLMenu& menu, const QStringList& path)
{
    updateUnlessOpen(menu);
    OLMenuItem* item = visibleItem(menu, path.value(0));
    if (!item || path.size() == 1)
        return item;
    return item->submenu() ? findMenuItem(*item->submenu(), path.mid(1)) : nullptr;
}

void chooseMenuItem(OLMenu& menu, const QStringList& path)
{
    ASSERT_TRUE(menu.isVisible() || menu.popUp({})) << "The menu does not open";

    OLMenu* current = &menu;
    for (const QString& title : path) {
        ASSERT_TRUE(current && current->isVisible()) << "No submenu opened for " << qPrintable(title);
        OLMenuItem* item = visibleItem(*current, title);
        if (!item || !item->isEnabled()) {
            // The titles are collected while the menu is still open, since reading a closed one
            // would update its items first. Both menus are then closed so that no popup stays
            // behind after the failure.
            const QString titles = menuTitles(*current).join(u", ");
            current->close();
            menu.close();
            FAIL() << qPrintable(title) << (item ? " is disabled" : " is missing") << " in: " << qPrintable(titles);
        }

        // Fetched before the item is chosen, because its action runs then and may change the menu.
        OLMenu* submenu = item->submenu().get();
        current->setActiveAction(item);
        // Making the item active can already open its submenu, and Return is sent only if it did
        // not. An item without a submenu always gets the key, which triggers it.
        if (!submenu || !submenu->isVisible()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(current, &press);
        }
        // Null after an item without a submenu, so a path that goes on from there fails at the top
        // of the loop.
        current = submenu;
    }
    // Objects that the action handed to deleteLater() go now, not at some later turn of the event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void chooseOpenMenuItem(const QStringList& path)
{
    ASSERT_TRUE(openMenu()) << "No menu is open";
    chooseMenuItem(*openMenu(), path);
}

void chooseMainMenuItem(const QStringList& path)
{
    ASSERT_TRUE(MainMenu::current()) << "The application has no main menu";
    chooseMenuItem(*MainMenu::current(), path);
}

OLMenu* dropMenu(OLPullDownButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    return openMenu();
}

OLMenu* rightClick(QWidget* widget, const QPoint& position)
{
    QTest::mouseClick(widget, Qt::RightButton, {}, position);
    // QTest sends only the press and release, so the context menu event that a platform would add
    // is sent by hand.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
    return openMenu();
}

OLToolbar* toolbarOf(const QWidget* window)
{
    for (OLToolbar* toolbar : window->findChildren<OLToolbar*>()) {
        // A touch bar strip is a toolbar too and would be found here, so it is passed over.
        // Visibility is asked relative to the window, which itself need not be shown.
        if (toolbar->isVisibleTo(window) && !qobject_cast<OLTouchBarStrip*>(toolbar))
            return toolbar;
    }
    return nullptr;
}

OLToolbar* touchBarOf(const QWidget* window)
{
    for (OLTouchBarStrip* strip : window->findChildren<OLTouchBarStrip*>()) {
        if (strip->isVisibleTo(window))
            return strip;
    }
    return nullptr;
}

QStringList toolbarIdentifiers(const OLToolbar* toolbar)
{
    QStringList identifiers;
    for (const OLToolbarItem* item : toolbar->items()) {
        if (!item->isItemHidden() && item->parameter().type != ToolbarItemType::FlexibleSpace)
            identifiers.append(item->itemIdentifier());
    }
    return identifiers;
}

OLPullDownButton* toolbarButton(const OLToolbar* toolbar, const QString& identifier, int segment)
{
    const OLToolbarItem* item = toolbar ? toolbar->item(identifier) : nullptr;
    return item && !item->isItemHidden() ? item->buttons().value(segment) : nullptr;
}

void clickToolbarItem(const OLToolbar* toolbar, const QString& identifier, int segment)
{
    OLPullDownButton* button = toolbarButton(toolbar, identifier, segment);
    // A button can exist and yet not be visible in the bar, as when it has overflowed, and then a
    // click would not reach it.
    ASSERT_TRUE(button && button->isVisibleTo(toolbar)) << qPrintable(identifier) << " is not in the bar";
    ASSERT_TRUE(button->isEnabled()) << qPrintable(identifier) << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace ol::test
