#include "session_windows/file_transfer/OLFileTransferQueueCardCollectionViewItem.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferProgressWindowController.h"
#include "session_windows/file_transfer/StackedImages.h"
#include "view_models/session_windows/file_transfer/OLFileTransferQueueCardViewModel.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct OLFileTransferQueueCardCollectionViewItem {
    OLImageView* image = imageView(Metric::LargeIcon);
    QLabel* title = strong();
    QToolButton* cancelButton = iconButton(u"close"_s, IDS_FT_QUEUE_CANCEL);
    QProgressBar* progress = progressBar();
    QLabel* status = caption();

    OLColoredView* boxView =
        Card{Row{image, grow(title), centered(cancelButton)}.gap(Gap::Tiny), stretch, progress, status}
            .margins(Gap::Medium, Gap::Small)
            .gap(Gap::Tiny);
};

} // namespace ui

namespace {

QIcon imageFor(OLFileTransferOperationType type)
{
    switch (type) {
    case OLFileTransferOperationType::Download:
        return stackedDownloadImage();
    case OLFileTransferOperationType::Upload:
        return stackedUploadImage();
    default:
        return {};
    }
}

} // namespace

OLFileTransferQueueCardCollectionViewItem::OLFileTransferQueueCardCollectionViewItem(
    std::shared_ptr<OLFileTransferQueueCardViewModel> viewModel, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

void OLFileTransferQueueCardCollectionViewItem::cancel()
{
    m_viewModel->cancelTransfer(
        weakCallback(this, [this] { return confirmCancelTransfer(*m_messageBoxFactory, window()); }));
}

QWidget* OLFileTransferQueueCardCollectionViewItem::loadView()
{
    const ui::OLFileTransferQueueCardCollectionViewItem card;
    card.boxView->setFixedSize(size);
    card.image->setIcon(imageFor(m_viewModel->operationType));
    card.image->setHidden(card.image->icon().isNull());

    bindText(card.title, m_viewModel->title);
    bindProgress(card.progress, m_viewModel->progress);
    bindText(card.status, m_viewModel->statusText);
    bind(card.boxView, m_viewModel->borderColor, [box = card.boxView](const QColor& color) {
        if (color.isValid())
            box->setBorderColor(color);
    });
    bindText(card.cancelButton,
             [this]() -> QString { return m_viewModel->operationFinished() ? IDS_REMOVE : IDS_FT_QUEUE_CANCEL; });
    onClick(card.cancelButton, &OLFileTransferQueueCardCollectionViewItem::cancel);
    return card.boxView;
}

OLFileTransferQueueCardCollectionViewItemFactoryImpl::OLFileTransferQueueCardCollectionViewItemFactoryImpl(
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLViewController>
OLFileTransferQueueCardCollectionViewItemFactoryImpl::queueCardViewControllerWithViewModel(
    std::shared_ptr<OLFileTransferQueueCardViewModel> viewModel)
{
    if (!viewModel)
        return nullptr;
    return make<OLFileTransferQueueCardCollectionViewItem>(std::move(viewModel), m_messageBoxFactory);
}

} // namespace ol
