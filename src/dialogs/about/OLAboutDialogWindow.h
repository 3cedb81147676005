/*
 * Creates the labels of the about dialog and stacks them under the application icon. Members are
 * initialised in order of declaration, so `root` must stay below the labels it arranges. The
 * window controller binds their texts.
 */
#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {

struct OLAboutDialogWindow {
    static constexpr int width = 440;

    QLabel* productTitle = centeredText(wrapping(title()));
    QLabel* version = centeredText(selectable(paragraph()));
    QLabel* buildDate = centeredText(selectable(note()));
    QLabel* identifier = centeredText(selectable(note()));
    QLabel* copyright = centeredText(wrapping(smallCaption()));

    QWidget* root = Page{
        centered(imageView(applicationIcon(), Metric::HeroIcon)),
        productTitle,
        Column{version, buildDate, identifier}.gap(Gap::Tiny),
        separator(),
        copyright,
    };
};

} // namespace ol::ui
