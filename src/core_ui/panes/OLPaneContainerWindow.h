#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {

struct OLPaneContainerWindow {
    static constexpr int width = 520;
    /// Room for the usual pane, so that the buttons stay where they are from one to the next.
    static constexpr int paneHeight = 220;

    QLabel* step = caption();
    QLabel* paneTitle = wrapping(title());
    QWidget* paneContainer = Column{}.minimumHeight(paneHeight);
    QPushButton* backButton = hidden(button());
    QPushButton* alternateButton = hidden(button());
    QPushButton* forwardButton = accentButton();

    QWidget* root = Page{
        Column{step, paneTitle}.gap(Gap::Tiny),
        grow(paneContainer),
        ButtonRow{backButton, stretch, alternateButton, forwardButton},
    };
};

} // namespace ol::ui
