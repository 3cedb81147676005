#pragma once

#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLNavigationContainerView.h"
#include "shell/main_menus/MainMenuTexts.h"
#include "shell_services/banner/OLNotificationBanner.h"

#include <QBoxLayout>

namespace ol::ui {

struct OLMainWindowPrime {
    /// Every page fits this, so that a small window keeps its size as the user goes from page to page.
    static constexpr QSize smallestPage{670, 480};

    OLMainWindowPrime()
    {
        // A strut, unlike a minimum size, still gives way to a page that needs more in a large font.
        static_cast<QBoxLayout*>(pageArea->layout())->addStrut(smallestPage.width());
        static_cast<QBoxLayout*>(root->layout())->addStrut(smallestPage.height());
    }

    QWidget* sidebarContainerView = new QWidget;
    OLCompactButton* logoButton = new OLCompactButton(L10nGlobal::IDS_MAIN_MENU_WEBSITE);
    OLNavigationContainerView* navigationContainerView =
        new OLNavigationContainerView(sidebarContainerView, logoButton);
    OLNotificationBanner* notificationBanner = new OLNotificationBanner;
    OLTabView* tabView = new OLTabView;

    QWidget* pageArea = Column{notificationBanner, grow(tabView)}.gap(Gap::None);
    QWidget* root = Row{navigationContainerView, grow(pageArea)}.gap(Gap::None);
};

} // namespace ol::ui
