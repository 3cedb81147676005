#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "shell/setup_assistant/SetupAssistantTexts.h"

namespace ol::ui {

/// A picture above a few sentences.
struct SetupAssistantTextPaneView {
    OLImageView* picture = imageView(Metric::HeroIcon);
    QLabel* textView = centeredText(paragraph());

    QWidget* root = Card{stretch, centered(picture), textView, stretch}.gap(Gap::Medium);
};

struct OLSetupAssistantPasswordPaneView {
    QLineEdit* passwordTextField = passwordField();
    QLineEdit* passwordConfirmTextField = passwordField();
    QLabel* errorMessage = errorText();

    QWidget* root =
        Column{
            note(L10nGlobal::IDS_SETUPASSISTANT_UNATTENDED_TEXT),
            Form{
                {L10nGlobal::IDS_PASSWORD, passwordTextField},
                {L10nGlobal::IDS_SETUPASSISTANT_CONFIRM_PASSWORD, passwordConfirmTextField},
            },
            errorMessage,
            stretch,
        }
            .gap(Gap::Medium);
};

} // namespace ol::ui
