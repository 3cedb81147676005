#pragma once

#include "shell/main_menus/OLMainMenuViewController.h"
#include "view_models/dialogs/about/OLAboutDialogViewModel.h"
#include "view_models/os_permissions/OLOSPermissionsViewModel.h"

namespace ol {

class OLFeedbackWindowControllerFactory;
class OLOSPermissionsWindowControllerFactory;
class OLPreferencesMediator;
class OLUpdateViewModel;

/// What the main menu of every edition opens its windows with.
struct MainMenuServices {
    OLAboutDialogViewModelFactory aboutDialogViewModelFactory;
    /// Null in an edition that takes no feedback.
    std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory;
    /// Without either of these two the menu has no item for the permissions.
    std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory;
    OLOSPermissionsViewModelFactory osPermissionsViewModelFactory;
    std::shared_ptr<OLPreferencesMediator> preferencesMediator;
};

/// The items that the editions' main menus share, and the windows that they open. Each of those windows is opened
/// once at a time, and closes with this controller. A subclass that overrides `menusDidLoad` calls this class's too.
class EditionMenuController : public OLMainMenuViewController {
public:
    ~EditionMenuController() override;

    /// Whether a permission was missing at the last check.
    Observable<bool> showPermissionsBadge;

protected:
    EditionMenuController(MainMenuServices services, QString aboutTitle);

    void menusDidLoad() override;

    MenuEntry aboutItem();
    MenuEntry feedbackItem();
    MenuEntry osPermissionsItem();
    MenuEntry preferencesItem();
    static MenuEntry checkForUpdateItem(const std::shared_ptr<OLUpdateViewModel>& updateViewModel);
    static MenuEntry showMainWindowItem(const std::weak_ptr<OLWindowController>& mainWindowController);

private:
    QString osPermissionsLabel() const;
    bool canShowOSPermissions() const;
    void checkPermissionsBadge();

    void showAbout();
    void helpFeedback();
    void showOSPermissionCheck();
    void osPermissionsWindowWillClose();

    const MainMenuServices m_services;
    const QString m_aboutTitle;
    std::weak_ptr<OLWindowController> m_aboutWindowController;
    std::weak_ptr<OLWindowController> m_feedbackWindowController;
    std::weak_ptr<OLWindowController> m_osPermissionsWindowController;
    QMetaObject::Connection m_osPermissionsWindowClosing;
    std::shared_ptr<OLOSPermissionsViewModel> m_osPermissionsViewModelForBadgeCheck;
};

} // namespace ol
