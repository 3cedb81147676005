#include "session_windows/file_transfer/OLFileTransferQueueCollectionView.h"

#include "core_ui/layout/Layout.h"
#include "foundation/Logging.h"
#include "session_windows/file_transfer/OLFileTransferQueueCardCollectionViewItem.h"

#include <QLayout>
#include <QScrollBar>
#include <QWheelEvent>

namespace ol {

OLFileTransferQueueCollectionView::OLFileTransferQueueCollectionView()
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(OLFileTransferQueueCardCollectionViewItem::size.height()
                   + horizontalScrollBar()->sizeHint().height());
    setWidget(ui::Row{}.gap(Gap::Medium));
}

void OLFileTransferQueueCollectionView::setQueueCardViewControllerFactory(
    std::shared_ptr<OLFileTransferQueueCardCollectionViewItemFactory> factory)
{
    m_queueCardViewControllerFactory = std::move(factory);
}

void OLFileTransferQueueCollectionView::apply(const ListChange<CardViewModel>& change)
{
    const qsizetype removedCount = change.isReset ? m_items.size() : change.removed.size();
    for (qsizetype i = 0; i < removedCount; ++i)
        m_items.takeAt(change.index)->removeViewFromSuperview();

    for (const CardViewModel& viewModel : change.inserted) {
        m_items.append(newItemForRepresentedObject(viewModel));
        QWidget* card = m_items.last()->view();
        ui::append(widget(), card);
        card->show();
    }

    widget()->layout()->invalidate();
    widget()->setFixedSize(widget()->sizeHint().expandedTo({0, 0}));
    if (!change.isReset && !change.inserted.isEmpty())
        scrollToEnd();
}

/// A plain mouse wheel moves the row too.
void OLFileTransferQueueCollectionView::wheelEvent(QWheelEvent* event)
{
    static_cast<QObject*>(horizontalScrollBar())->event(event);
}

std::shared_ptr<OLViewController>
OLFileTransferQueueCollectionView::newItemForRepresentedObject(const CardViewModel& viewModel) const
{
    if (m_queueCardViewControllerFactory) {
        if (auto item = m_queueCardViewControllerFactory->queueCardViewControllerWithViewModel(viewModel))
            return item;
    }
    qCCritical(lcUi) << "Error creating collection view item because factory is not available!";
    return make<OLViewController>();
}

void OLFileTransferQueueCollectionView::scrollToEnd()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
}

} // namespace ol
