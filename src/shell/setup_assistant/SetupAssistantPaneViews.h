/*
 * Lays out the assistant's three panes as plain structs whose default member initializers build
 * the widgets. Members are initialized in the order of declaration, so root stands last: it takes
 * up the widgets declared above it. The structs delete nothing, so root outlives a temporary
 * struct, and a pane that needs its fields later has to keep the struct.
 */
#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "shell/setup_assistant/SetupAssistantTexts.h"

namespace ol::ui {

/// A picture above a few sentences.
inline QWidget* setupAssistantCard(const QIcon& picture, QLabel* text)
{
    // The stretches at both ends keep the picture and the text in the middle.
    return Card{stretch, centered(imageView(picture, Metric::HeroIcon)), centeredText(text), stretch}.gap(Gap::Medium);
}

struct OLSetupAssistantWelcomePaneView {
    QLabel* textView = paragraph(L10nGlobal::IDS_SETUPASSISTANT_WELCOMETEXT);

    QWidget* root = setupAssistantCard(applicationIcon(), textView);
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

struct OLSetupAssistantFinishPaneView {
    QLabel* textView = paragraph(L10nGlobal::IDS_SETUPASSISTANT_FINISHTEXT);

    QWidget* root = setupAssistantCard(icon(QStringLiteral("check_circle"), ColorRole::Good), textView);
};

} // namespace ol::ui
