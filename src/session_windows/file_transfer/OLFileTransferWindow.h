#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferDragDestinationView.h"
#include "session_windows/file_transfer/OLFileTransferQueueCollectionView.h"

#include <QPlainTextEdit>

namespace ol::ui {

struct OLFileTransferWindow {
    OLFileTransferWindow(QWidget* local, QWidget* remote)
        : localPane(local)
        , remotePane(remote)
    {
    }

    QWidget* localPane;
    QWidget* remotePane;

    OLFileTransferDragDestinationView* localFilesDragDestinationView = new OLFileTransferDragDestinationView(localPane);

    QPushButton* clearButton = linkButton(L10nGlobal::IDS_FT_QUEUE_CLEAR);
    OLFileTransferQueueCollectionView* queueCollectionView = new OLFileTransferQueueCollectionView;
    QLabel* queueStatusTextField = centeredText(tinted(label(L10nGlobal::IDS_FT_QUEUE_EMPTY), ColorRole::TertiaryText));
    QPlainTextEdit* logTextView =
        withHeight(named(textArea(L10nGlobal::IDS_FT_LOG_EMPTY), L10nGlobal::IDS_FT_LOG), 112);

    OLTabView* tabView = new OLTabView{
        {u"queue"_s, Column{Row{heading(L10nGlobal::IDS_FT_QUEUE), stretch, clearButton},
                            Stack{queueCollectionView, queueStatusTextField}}},
        {u"log"_s, Column{heading(L10nGlobal::IDS_FT_LOG), logTextView}.margins(0, 0, 0, Gap::Medium)},
    };

    QWidget* root =
        Page{grow(Row{grow(localFilesDragDestinationView), grow(remotePane)}.gap(Gap::Medium)), tabView}.margins(
            Gap::Large, Gap::Large, Gap::Large, Gap::Tiny);
};

} // namespace ol::ui
