/*
 * Builds the widgets of the notice that Keeper is running. Members are initialised in the order of
 * their declaration, so the identifier, the check box and the button must stay above `root`, whose
 * layout takes their pointers.
 */
#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "shell/main_windows/ModuleWindowTexts.h"

namespace ol::ui {

struct OLHostInfo {
    static constexpr int width = 340;

    QLabel* identifier = figure();
    QCheckBox* doNotShowAgain = checkBox(L10nGlobal::IDS_HOSTINFO_DO_NOT_SHOW_AGAIN);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        Row{imageView(applicationIcon(), Metric::LargeIcon), heading(L10nGlobal::IDS_HOSTINFO_HEADING)}.align(
            Align::Center),
        note(L10nGlobal::IDS_HOSTINFO_TEXT),
        Form{{L10nGlobal::IDS_YOUR_ID, identifier}},
        ButtonRow{doNotShowAgain, stretch, okButton},
    };
};

} // namespace ol::ui
