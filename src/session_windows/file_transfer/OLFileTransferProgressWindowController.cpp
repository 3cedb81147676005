#include "session_windows/file_transfer/OLFileTransferProgressWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"
#include "view_models/session_windows/file_transfer/OLFileTransferProgressWindowViewModel.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct OLFileTransferProgressWindow {
    QLabel* title = heading();
    QProgressBar* progress = progressBar();
    QLabel* status = caption();
    QPushButton* cancelButton = button(IDS_CANCEL);

    QWidget* root = Page{title, Column{progress, status}, ButtonRow{cancelButton}}.width(440);
};

} // namespace ui

std::shared_ptr<OLFileTransferProgressWindowController>
OLFileTransferProgressWindowController::create(std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel,
                                               std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
{
    if (!viewModel)
        return nullptr;
    return make<OLFileTransferProgressWindowController>(std::move(viewModel), std::move(messageBoxFactory));
}

OLFileTransferProgressWindowController::OLFileTransferProgressWindowController(
    std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

void OLFileTransferProgressWindowController::cancel()
{
    if (confirmCancelTransfer(*m_messageBoxFactory, isWindowLoaded() ? window() : nullptr))
        m_viewModel->cancelTransfer();
}

QWidget* OLFileTransferProgressWindowController::loadWindow()
{
    window()->setTitle(IDS_FTRANS);
    window()->setResizable(false);

    const ui::OLFileTransferProgressWindow view;
    bindText(view.title, m_viewModel->title);
    bindProgress(view.progress, m_viewModel->progress);
    bindText(view.status, m_viewModel->statusText);
    onClick(view.cancelButton, &OLFileTransferProgressWindowController::cancel);
    return view.root;
}

bool confirmCancelTransfer(OLMessageBoxFactory& messageBoxFactory, QWidget* parent)
{
    const auto box = messageBoxFactory.newMessageBoxWithTitle(IDS_CONFIRMATION, IDS_FT_ABORT_OPERATION);
    box->setDefaultButtonTitleType(ButtonTitleType::Yes);
    box->setAlternateButtonTitleType(ButtonTitleType::No);
    return box->showMessageBoxModalAsSheet(parent) == MessageBoxResult::Default;
}

} // namespace ol
