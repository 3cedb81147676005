#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {

/// Has neither margins nor a background: those come from the bar that it is embedded in.
struct OLMainWindowStatus {
    OLColoredCircleView* onlineStatusIndicator = new OLColoredCircleView;
    QLabel* statusMessage = caption();

    QWidget* root = Row{centered(onlineStatusIndicator), grow(statusMessage)};
};

} // namespace ol::ui
