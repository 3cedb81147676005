#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "shell/main_windows/MainWindowTexts.h"

namespace ol::ui {

/// What stands above and below the content of a module's main window. The module's view puts `header` at its top.
struct ModuleWindowFrame {
    static constexpr int width = 360;
    static constexpr QSize largestLogo{200, 48};

    OLImageView* logoImageView = new OLImageView;
    OLBadge* betaLogo = badge(L10nGlobal::IDS_MAINWINDOW_BETA);
    QToolButton* preferencesButton = iconButton(QStringLiteral("settings"), L10nGlobal::IDS_PREFERENCES);

    QWidget* header = Row{logoImageView, betaLogo, stretch, preferencesButton}.align(Align::Center);
    OLColoredView* statusViewContainer = BottomBar{};
};

} // namespace ol::ui
