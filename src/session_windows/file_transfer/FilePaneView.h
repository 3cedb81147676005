#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/FileTransferTexts.h"

#include <QComboBox>

namespace ol::ui {

struct FilePaneView {
    FilePaneView(const QString& tableName, const QString& transferTitle, const QString& transferGlyph)
        : transferButton(button(transferTitle, transferGlyph))
        , filesTableView(new FileTableView(tableName))
    {
    }

    QPushButton* transferButton;
    FileTableView* filesTableView;

    QWidget* accountContainerView = new QWidget;
    QToolButton* backButton = iconButton(u"arrow_back"_s, L10nGlobal::IDS_BACK);
    QToolButton* upButton = iconButton(u"arrow_upward"_s, L10nGlobal::IDS_FT_TOOLTIP_UP);
    QToolButton* homeButton = iconButton(u"home"_s, L10nGlobal::IDS_FT_TOOLTIP_HOME);
    QComboBox* pathComboBox = editableComboBox(L10nGlobal::IDS_FT_PATH);
    QToolButton* refreshButton = iconButton(u"refresh"_s, L10nGlobal::IDS_FT_TOOLTIP_REFRESH);
    QToolButton* newFolderButton = iconButton(u"create_new_folder"_s, L10nGlobal::IDS_FT_TOOLTIP_NEW_FOLDER);
    QToolButton* deleteButton = iconButton(u"delete"_s, L10nGlobal::IDS_DELETE);
    QLabel* selection = caption();

    OLColoredView* root =
        Card{
            Row{grow(accountContainerView), centered(transferButton)},
            Row{backButton, upButton, homeButton, space(Gap::Tiny), grow(pathComboBox), space(Gap::Tiny), refreshButton,
                newFolderButton, deleteButton}
                .gap(Gap::None),
            grow(withMinimumSize(filesTableView, 400, 120)),
            selection,
        }
            .margins(Gap::Medium)
            .gap(Gap::Small);
};

} // namespace ol::ui
