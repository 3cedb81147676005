#pragma once

#include "foundation/ObservableList.h"

#include <QScrollArea>

#include <memory>

namespace ol {

class OLFileTransferQueueCardCollectionViewItemFactory;
class OLFileTransferQueueCardViewModel;
class OLViewController;

/// The transfer queue: one row of cards that scrolls sideways, and to its end for each new card.
class OLFileTransferQueueCollectionView : public QScrollArea {
    Q_OBJECT

public:
    using CardViewModel = std::shared_ptr<OLFileTransferQueueCardViewModel>;

    OLFileTransferQueueCollectionView();

    void setQueueCardViewControllerFactory(std::shared_ptr<OLFileTransferQueueCardCollectionViewItemFactory> factory);
    /// Mirrors one change of the queue. Cards are only ever added at its end.
    void apply(const ListChange<CardViewModel>& change);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::shared_ptr<OLViewController> newItemForRepresentedObject(const CardViewModel& viewModel) const;
    void scrollToEnd();

    std::shared_ptr<OLFileTransferQueueCardCollectionViewItemFactory> m_queueCardViewControllerFactory;
    QList<std::shared_ptr<OLViewController>> m_items;
};

} // namespace ol
