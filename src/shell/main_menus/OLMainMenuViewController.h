#pragma once

#include "core_ui/bindings/Binder.h"
#include "core_ui/menus/MenuEntry.h"

#include <memory>

namespace ol {

class OLWindowController;
class StatusItem;

/// Owns the application's main menu, and its status item where it has one.
class OLMainMenuViewController : public Binder {
public:
    ~OLMainMenuViewController() override;

    /// Makes the menus on first use, and installs them.
    void activateMainMenu();
    /// Removes the menus, unless others have been installed since, and the status item.
    void teardownMainMenu();
    /// Whether there is a status item that the person at the computer can really see.
    bool isStatusBarItemVisibile() const;

protected:
    /// The bar reads: the application's menu, Edit, the further menus, Window, Help.
    struct Menus {
        QString applicationTitle;
        MenuEntries applicationItems;
        MenuEntries furtherMenus;
        /// None: there is no help menu.
        MenuEntries helpItems;
        /// Shown without their shortcuts.
        MenuEntries statusBarItems;
    };

    OLMainMenuViewController();

    virtual Menus loadMenus() = 0;
    virtual void menusDidLoad() {}

    /// Replaces the status item, if there is one. Does nothing unless the menu is active.
    void createStatusBarItem(Reader<QIcon> image);
    void removeStatusBarItem();

private:
    void buildMenus();

    bool m_isActive = false;
    std::shared_ptr<OLMenu> m_mainMenu;
    std::shared_ptr<OLMenu> m_helpMenu;
    std::shared_ptr<OLMenu> m_statusBarItemMenu;
    std::unique_ptr<StatusItem> m_statusBarItem;
    Subscription m_statusBarItemImage;
};

class OLMainMenuViewControllerFactory {
public:
    virtual ~OLMainMenuViewControllerFactory() = default;

    virtual std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() = 0;
};

/// For the editions whose menus can bring the main window back.
class MainWindowMenuViewControllerFactory {
public:
    virtual ~MainWindowMenuViewControllerFactory() = default;

    /// The window's controller may be null, and is kept weakly.
    virtual std::shared_ptr<OLMainMenuViewController> newMainMenuViewControllerWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) = 0;
};

} // namespace ol
