#include "shell/main_menus/OLMainMenuViewController.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/StatusItem.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell/main_menus/StandardMenus.h"

namespace ol {

OLMainMenuViewController::OLMainMenuViewController() = default;

OLMainMenuViewController::~OLMainMenuViewController()
{
    teardownMainMenu();
}

void OLMainMenuViewController::activateMainMenu()
{
    m_isActive = true;
    if (!m_mainMenu) {
        buildMenus();
        menusDidLoad();
    }
    MainMenu::set(m_mainMenu);
    MainMenu::setHelpMenu(m_helpMenu);
}

void OLMainMenuViewController::teardownMainMenu()
{
    if (!std::exchange(m_isActive, false))
        return;
    if (MainMenu::current() == m_mainMenu) {
        MainMenu::set(nullptr);
        MainMenu::setHelpMenu(nullptr);
    }
    removeStatusBarItem();
}

bool OLMainMenuViewController::isStatusBarItemVisibile() const
{
    return m_statusBarItem && m_statusBarItem->isShown();
}

void OLMainMenuViewController::createStatusBarItem(Reader<QIcon> image)
{
    if (!m_isActive)
        return;
    removeStatusBarItem();
    m_statusBarItem = Desktop::current().newStatusItem();
    m_statusBarItem->setMenu(m_statusBarItemMenu.get());
    m_statusBarItemImage =
        observe(this, std::move(image), [this](const QIcon& icon) { m_statusBarItem->setIcon(icon); });
}

void OLMainMenuViewController::removeStatusBarItem()
{
    m_statusBarItemImage.cancel();
    m_statusBarItem.reset();
}

void OLMainMenuViewController::buildMenus()
{
    Menus menus = loadMenus();

    m_mainMenu = makeMenu(this);
    m_mainMenu->addItem({.title = menus.applicationTitle, .items = std::move(menus.applicationItems)});
    m_mainMenu->addItem(editMenu(this));
    for (MenuEntry& menu : menus.furtherMenus)
        m_mainMenu->addItem(std::move(menu));
    m_mainMenu->addItem(windowMenu());

    if (!menus.helpItems.empty()) {
        m_helpMenu = makeMenu(this, std::move(menus.helpItems));
        m_mainMenu->addItem({.title = L10nGlobal::IDS_MAIN_MENU_HELP, .submenu = m_helpMenu});
    }

    for (MenuEntry& item : menus.statusBarItems)
        item.shortcut = {};
    m_statusBarItemMenu = makeMenu(this, std::move(menus.statusBarItems));
}

} // namespace ol
