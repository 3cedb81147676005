/*
 * Accepts a drag if it holds exactly one local file and its source permits a link. The same test
 * runs on entering, moving and dropping, and the drop passes the file's path to finishedCallback.
 */
#include "session_windows/file_transfer/OLFileTransferDragDestinationView.h"

#include "core_ui/layout/Embedding.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace ol {

namespace {

bool linkIfOneLocalFile(QDropEvent& event)
{
    const QList<QUrl> urls = event.mimeData()->urls();
    const bool links = event.possibleActions().testFlag(Qt::LinkAction) && urls.size() == 1 && urls[0].isLocalFile();
    // Replaces the action the source proposed, such as a move, after which the source might remove
    // its file.
    if (links)
        event.setDropAction(Qt::LinkAction);
    event.setAccepted(links);
    return links;
}

} // namespace

OLFileTransferDragDestinationView::OLFileTransferDragDestinationView(QWidget* content)
{
    setAcceptDrops(true);
    embedSubview(this, content);
}

void OLFileTransferDragDestinationView::dragEnterEvent(QDragEnterEvent* event)
{
    linkIfOneLocalFile(*event);
}

void OLFileTransferDragDestinationView::dragMoveEvent(QDragMoveEvent* event)
{
    linkIfOneLocalFile(*event);
}

void OLFileTransferDragDestinationView::dropEvent(QDropEvent* event)
{
    // The test has just shown that there is one URL, so constFirst has an element to return.
    if (linkIfOneLocalFile(*event))
        finishedCallback({event->mimeData()->urls().constFirst().toLocalFile()});
}

} // namespace ol
