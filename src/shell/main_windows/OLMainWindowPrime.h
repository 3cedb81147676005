#pragma once

#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLNavigationContainerView.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell_services/banner/OLNotificationBanner.h"

namespace ol::ui {

struct OLMainWindowPrime {
    QWidget* sidebarContainerView = new QWidget;
    OLCompactButton* logoButton = new OLCompactButton(L10nGlobal::IDS_MAIN_MENU_WEBSITE);
    OLNavigationContainerView* navigationContainerView =
        new OLNavigationContainerView(sidebarContainerView, logoButton);
    OLNotificationBanner* notificationBanner = new OLNotificationBanner;
    OLTabView* tabView = new OLTabView;

    QWidget* root =
        Row{
            navigationContainerView,
            grow(Column{notificationBanner, grow(tabView)}.gap(Gap::None)),
        }
            .gap(Gap::None);
};

} // namespace ol::ui
