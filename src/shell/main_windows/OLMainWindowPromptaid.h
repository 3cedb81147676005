#pragma once

#include "shell/main_windows/ModuleWindowFrame.h"
#include "shell/main_windows/ModuleWindowTexts.h"

namespace ol::ui {

struct OLMainWindowPromptaid {
    static constexpr int descriptionHeight = 88;

    ModuleWindowFrame frame;
    QLabel* instructions = note();

    /// For a customer whose supporter knows of them already.
    QWidget* promptaidView = Card{
        centered(glyphView(QStringLiteral("support_agent"), Metric::DialogIcon, ColorRole::Accent)),
        centeredText(wrapping(heading(L10nGlobal::IDS_PROMPTAID_WAITING))),
    };

    QLineEdit* name = textField();
    QPlainTextEdit* description = withHeight(textArea(), descriptionHeight);
    /// For a customer who joins a queue, with or without the description.
    QWidget* promptaidWithNameView = Card{Form{
        {L10nGlobal::IDS_MODULE_YOUR_NAME, name},
        {L10nGlobal::IDS_PROMPTAID_PROBLEM, description},
    }};

    QPushButton* chatButton = button(L10nGlobal::IDS_PROMPTAID_START_CHAT, QStringLiteral("chat"));
    QPushButton* updateInfoButton = accentButton(L10nGlobal::IDS_PROMPTAID_UPDATE_INFO);

    QWidget* root = Page{
        frame.header, instructions, promptaidView, promptaidWithNameView, ButtonRow{chatButton, updateInfoButton},
    };
};

} // namespace ol::ui
