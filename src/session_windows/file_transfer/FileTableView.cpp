#include "session_windows/file_transfer/FileTableView.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/theme/Theme.h"
#include "foundation/MainQueue.h"
#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace ol {

namespace {

/// Carries the entries themselves: row numbers would mean other files once a listing arrives.
struct DraggedEntries : QMimeData {
    QPointer<const FileTableView> source;
    FileEntries entries;
};

const DraggedEntries* draggedEntriesOf(const QDropEvent& event)
{
    return dynamic_cast<const DraggedEntries*>(event.mimeData());
}

} // namespace

FileTableView::FileTableView(const QString& accessibleName)
    : OLTableView(accessibleName)
{
    setFrameShape(NoFrame);
    setSelectionMode(ExtendedSelection);
    setDragDropMode(DragDrop);
}

std::unique_ptr<QMimeData> FileTableView::dragData() const
{
    FileEntries entries = entriesToDrag();
    if (!selectionValid(entries))
        return nullptr;

    auto dragged = std::make_unique<DraggedEntries>();
    dragged->source = this;
    dragged->entries = std::move(entries);
    dragged->setData(u"com.orvalink.OLFileTransferFileTableEntryType"_s, {});
    return dragged;
}

void FileTableView::startDrag(Qt::DropActions)
{
    std::unique_ptr<QMimeData> dragged = dragData();
    if (!dragged)
        return;

    const QIcon picture = static_cast<const DraggedEntries&>(*dragged).entries.first()->icon();
    const QPointer<QWidget> area = viewport();
    auto* drag = new QDrag(this);
    drag->setPixmap(pixmapFor(picture, {Metric::LargeIcon, Metric::LargeIcon}, this));
    drag->setMimeData(dragged.release());
    drag->exec(Qt::CopyAction);

    // A drag swallows the pointer's leaving, and the row would stay hovered.
    if (area)
        QCoreApplication::postEvent(area, new QEvent(QEvent::Leave));
}

void FileTableView::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(takes(*event));
}

void FileTableView::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(takes(*event) && isBetweenRows(event->position().toPoint()));
    setShowsDropTarget(event->isAccepted());
}

void FileTableView::dragLeaveEvent(QDragLeaveEvent*)
{
    setShowsDropTarget(false);
}

void FileTableView::dropEvent(QDropEvent* event)
{
    setShowsDropTarget(false);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(takes(*event) && isBetweenRows(event->position().toPoint()));
    if (event->isAccepted())
        dispatchAsync(this, [this, entries = draggedEntriesOf(*event)->entries] { acceptDrop(entries); });
}

void FileTableView::focusInEvent(QFocusEvent* event)
{
    OLTableView::focusInEvent(event);
    didBecomeFirstResponder();
}

void FileTableView::paintEvent(QPaintEvent* event)
{
    OLTableView::paintEvent(event);
    if (m_showsDropTarget) {
        QPainter painter(viewport());
        Theme::drawFocusRing(painter, viewport()->rect(), palette());
    }
}

bool FileTableView::takes(const QDropEvent& event) const
{
    const DraggedEntries* dragged = draggedEntriesOf(event);
    return dragged && dragged->source && validateDrop(dragged->source);
}

/// The empty area counts, or an empty folder could take nothing.
bool FileTableView::isBetweenRows(const QPoint& position) const
{
    const QRect row = visualRect(indexAt(position));
    const int edge = row.height() / 4;
    return row.isEmpty() || position.y() < row.top() + edge || position.y() > row.bottom() - edge;
}

void FileTableView::setShowsDropTarget(bool shows)
{
    if (std::exchange(m_showsDropTarget, shows) != shows)
        viewport()->update();
}

} // namespace ol
