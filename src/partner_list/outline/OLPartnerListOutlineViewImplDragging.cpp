#include "partner_list/outline/OLPartnerListDragAndDropHandler.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "partner_list/outline/PartnerTreeModel.h"

#include <QDrag>
#include <QDropEvent>

namespace ol {

void OLPartnerListOutlineViewImpl::setDragAndDropHandler(std::weak_ptr<OLPartnerListDragAndDropHandler> handler)
{
    m_dragAndDropHandler = std::move(handler);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(false);
}

/// Unlike Qt's own, this removes no rows after a move: that is for the view model to do.
void OLPartnerListOutlineViewImpl::startDrag(Qt::DropActions)
{
    std::unique_ptr<QMimeData> pasteboard;
    if (const auto handler = m_dragAndDropHandler.lock())
        pasteboard = handler->writeItems(selectedItems());
    if (!pasteboard)
        return;

    auto* drag = new QDrag(this);
    drag->setMimeData(pasteboard.release());
    drag->setPixmap(viewport()->grab(frameOfCell(currentIndex())));
    drag->setHotSpot({-Gap::Large, -Gap::Large});
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void OLPartnerListOutlineViewImpl::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted wherever it enters, or no moves would follow.
    setMousePosition(std::nullopt);
    setState(DraggingState);
    event->accept();
}

void OLPartnerListOutlineViewImpl::dragMoveEvent(QDragMoveEvent* event)
{
    // Scrolls at the edges.
    QTreeView::dragMoveEvent(event);

    const DropTarget target = dropTargetAt(infoOf(*event), event->position().toPoint());
    showDropTarget(target.index);
    event->setDropAction(target.action);
    event->setAccepted(target.action != Qt::IgnoreAction);
}

void OLPartnerListOutlineViewImpl::dragLeaveEvent(QDragLeaveEvent* event)
{
    showDropTarget({});
    QTreeView::dragLeaveEvent(event);
}

void OLPartnerListOutlineViewImpl::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    setState(NoState);
    showDropTarget({});
    const Qt::DropAction action = drop(infoOf(*event), event->position().toPoint());
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

Qt::DropAction OLPartnerListOutlineViewImpl::drop(const DraggingInfo& info, const QPoint& position)
{
    const auto handler = m_dragAndDropHandler.lock();
    const DropTarget target = dropTargetAt(info, position);
    if (target.action == Qt::IgnoreAction || !handler->acceptDrop(info, PartnerTreeModel::itemAt(target.index)))
        return Qt::IgnoreAction;
    return target.action;
}

DraggingInfo OLPartnerListOutlineViewImpl::infoOf(const QDropEvent& event) const
{
    using enum DraggingInfo::Source;
    const QObject* source = event.source();
    return {source == this ? ThisOutline : source ? OtherView : OtherApplication, *event.mimeData()};
}

/// What a member of a group refuses is offered to the group.
OLPartnerListOutlineViewImpl::DropTarget OLPartnerListOutlineViewImpl::dropTargetAt(const DraggingInfo& info,
                                                                                    const QPoint& position) const
{
    const auto handler = m_dragAndDropHandler.lock();
    if (!handler)
        return {};
    const auto offerTo = [&](const QModelIndex& index) {
        const Qt::DropAction action = handler->validateDrop(info, PartnerTreeModel::itemAt(index));
        return action == Qt::IgnoreAction ? DropTarget() : DropTarget{index, action};
    };
    const QModelIndex row = indexAt(position);
    const DropTarget target = offerTo(row);
    const bool isMember = row.parent().isValid() && !model()->hasChildren(row);
    return target.action == Qt::IgnoreAction && isMember ? offerTo(row.parent()) : target;
}

void OLPartnerListOutlineViewImpl::showDropTarget(const QModelIndex& index)
{
    if (std::exchange(m_dropTarget, index) != index)
        viewport()->update();
}

} // namespace ol
