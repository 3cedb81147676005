/*
 * Lays out the window that reports on an uninstall. Both icons sit in the same row, and the
 * controller shows one of them at a time: the application's while the removal runs, the error
 * glyph once it has failed.
 */
#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/uninstall/UninstallTexts.h"

namespace ol::ui {

struct OLUninstallStatusWindow {
    static constexpr int width = 440;

    QWidget* appIcon = imageView(applicationIcon(), Metric::DialogIcon);
    QWidget* failureIcon = glyphView(QStringLiteral("error"), Metric::DialogIcon, ColorRole::Bad);
    QLabel* status = note();
    QProgressBar* progress = named(progressBar(), L10nGlobal::IDS_UNINSTALLER_TITLE);
    // Has no text of its own; the controller binds it.
    QPushButton* quitButton = button();

    QWidget* root = Page{
        Row{
            leading(appIcon),
            leading(failureIcon),
            grow(Column{heading(L10nGlobal::IDS_UNINSTALLER_TITLE), status, progress}),
        }
            .gap(Gap::Large),
        ButtonRow{quitButton},
    };
};

} // namespace ol::ui
