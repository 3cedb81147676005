#include "shell/main_menus/EditionMenuController.h"

#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/desktop/Desktop.h"
#include "dialogs/about/OLAboutDialogWindowController.h"
#include "dialogs/feedback/OLFeedbackWindowControllerFactory.h"
#include "os_permissions/OLOSPermissionsWindowController.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "ui_base/OLPreferencesMediator.h"
#include "view_models/shell/OLUpdateViewModel.h"

namespace ol {

EditionMenuController::EditionMenuController(MainMenuServices services, QString aboutTitle)
    : m_services(std::move(services))
    , m_aboutTitle(std::move(aboutTitle))
{
}

EditionMenuController::~EditionMenuController()
{
    disconnect(m_osPermissionsWindowClosing);
    closeIfOpen(m_aboutWindowController, m_feedbackWindowController, m_osPermissionsWindowController);
}

void EditionMenuController::menusDidLoad()
{
    checkPermissionsBadge();
}

MenuEntry EditionMenuController::aboutItem()
{
    return {.title = m_aboutTitle, .action = [this] { showAbout(); }};
}

MenuEntry EditionMenuController::feedbackItem()
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_FEEDBACK,
            .hidden = !m_services.feedbackWindowControllerFactory,
            .action = [this] { helpFeedback(); }};
}

MenuEntry EditionMenuController::osPermissionsItem()
{
    return {.title = [this] { return osPermissionsLabel(); },
            .hidden = [this] { return !canShowOSPermissions(); },
            .action = [this] { showOSPermissionCheck(); }};
}

MenuEntry EditionMenuController::preferencesItem()
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_PREFERENCES, .shortcut = Qt::CTRL | Qt::Key_Comma, .action = [this] {
                m_services.preferencesMediator->openPreferences();
            }};
}

MenuEntry EditionMenuController::checkForUpdateItem(const std::shared_ptr<OLUpdateViewModel>& updateViewModel)
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_CHECK_FOR_UPDATE,
            .enabled = [updateViewModel] { return updateViewModel && updateViewModel->canCheckForUpdate.get(); },
            .action = [updateViewModel] { updateViewModel->checkForUpdate(); }};
}

MenuEntry EditionMenuController::showMainWindowItem(const std::weak_ptr<OLWindowController>& mainWindowController)
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_SHOW_MAIN_WINDOW, .action = [mainWindowController] {
                if (const auto controller = mainWindowController.lock())
                    controller->showWindow();
            }};
}

QString EditionMenuController::osPermissionsLabel() const
{
    const QString title = L10nGlobal::IDS_OSPERMISSION_MENU;
    return showPermissionsBadge.get() ? title + u" \u26A0\uFE0F"_s : title;
}

bool EditionMenuController::canShowOSPermissions() const
{
    return Desktop::current().hasPermissionChecks.get() && m_services.osPermissionsWindowControllerFactory
           && m_services.osPermissionsViewModelFactory.newViewModel;
}

void EditionMenuController::checkPermissionsBadge()
{
    const auto viewModel = m_osPermissionsViewModelForBadgeCheck =
        m_services.osPermissionsViewModelFactory.newViewModel();
    if (!viewModel)
        return;
    viewModel->updateStatusWithReadyCallback(weakCallback(this, [this](OLOSPermissionsOverallStatus status) {
        showPermissionsBadge.set(status != OLOSPermissionsOverallStatus::AllGranted);
        m_osPermissionsViewModelForBadgeCheck.reset();
    }));
}

void EditionMenuController::showAbout()
{
    showOnlyOne(m_aboutWindowController, [this] {
        return OLAboutDialogWindowControllerFactoryImpl(m_services.aboutDialogViewModelFactory, m_aboutTitle)
            .newAboutDialogWindowController();
    });
}

void EditionMenuController::helpFeedback()
{
    showOnlyOne(m_feedbackWindowController, [this] {
        return m_services.feedbackWindowControllerFactory->newFeedbackWindowControllerWithFeedbackType(
            OLFeedbackType::MainMenu);
    });
}

void EditionMenuController::showOSPermissionCheck()
{
    showOnlyOne(m_osPermissionsWindowController, [this] {
        auto controller = m_services.osPermissionsWindowControllerFactory->newWindowControllerWithViewModel(
            m_services.osPermissionsViewModelFactory.newViewModel());
        if (controller) {
            m_osPermissionsWindowClosing =
                on(controller->window(), &OLWindow::willClose, &EditionMenuController::osPermissionsWindowWillClose);
        }
        return controller;
    });
}

void EditionMenuController::osPermissionsWindowWillClose()
{
    checkPermissionsBadge();
    disconnect(m_osPermissionsWindowClosing);
    m_osPermissionsWindowController.reset();
}

} // namespace ol
