/*
 * Carries partner-list rows through a drag and acts on the drop. writeItems packs the identifiers
 * of the movable rows into a JSON array; validateDrop and acceptDrop turn them back into items
 * through the same view model. A drop from this outline moves items to a group, one from another
 * application sends local files, and one from another view is refused. Errors from either path are
 * shown on a later turn, so a successful return from acceptDrop does not mean that the work is
 * done.
 */
#include "partner_list/outline/OLPartnerListDragAndDropHandlerImpl.h"

#include "foundation/MainQueue.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "partner_list/outline/OutlineTexts.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace ol {
namespace {

/// A dragged web address is no file.
QStringList filePaths(const QMimeData& pasteboard)
{
    // The list is empty if the pasteboard holds no local file, which the callers take as nothing
    // to send. Of a file and a web link dragged together, only the file remains.
    QStringList paths;
    for (const QUrl& url : pasteboard.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

OLPartnerListDragAndDropHandlerImpl::OLPartnerListDragAndDropHandlerImpl(
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
    std::shared_ptr<OLPLMoveToGroupViewModel> plMoveToGroupViewModel,
    std::shared_ptr<OLPLSendFileViewModel> plSendFileViewModel)
    : m_messageBoxFactory(std::move(messageBoxFactory))
    , m_moveToGroup(std::move(plMoveToGroupViewModel))
    , m_sendFile(std::move(plSendFileViewModel))
{
}

void OLPartnerListDragAndDropHandlerImpl::activateDraggingForOutlineView(OLPartnerListOutlineViewImpl* outlineView)
{
    // The outline gets a weak reference only, so the handler must be kept alive elsewhere.
    outlineView->setDragAndDropHandler(weakFrom(this));
}

std::unique_ptr<QMimeData> OLPartnerListDragAndDropHandlerImpl::writeItems(const OLPLItems& items)
{
    QJsonArray identifiers;
    QStringList texts;
    for (const Item& item : items) {
        // A row that cannot be moved is left out and does not stop the others: with three rows of
        // which one is fixed, the drag carries two. Without a view model every row is left out,
        // and the drag is refused below.
        if (!m_moveToGroup || !m_moveToGroup->canItemBeMoved(item))
            continue;
        const auto identifier = m_moveToGroup->identifierForItem(item);
        const auto text = m_moveToGroup->textForItem(item);
        // Both are needed, so the identifiers and the texts always describe the same rows.
        if (identifier && text) {
            identifiers.append(*identifier);
            texts.append(*text);
        }
    }
    if (identifiers.isEmpty())
        return nullptr;

    auto pasteboard = std::make_unique<QMimeData>();
    pasteboard->setData(BuddyDragAndDropPBoardType, QJsonDocument(identifiers).toJson(QJsonDocument::Compact));
    // The names are an extra for places that take plain text; draggedItems reads the identifiers
    // only.
    pasteboard->setText(texts.join(u", "_s));
    return pasteboard;
}

Qt::DropAction OLPartnerListDragAndDropHandlerImpl::validateDrop(const DraggingInfo& info, const Item& target)
{
    switch (info.source) {
    case DraggingInfo::Source::ThisOutline: {
        // The view model needs no check here: without it draggedItems returns an empty list, and
        // canMove is never called.
        const auto canMove = [&](const Item& item) { return m_moveToGroup->canMoveItemToGroup(item, target); };
        // One item that fits the target is enough to offer the move; acceptDrop then passes on the
        // whole list.
        if (target && std::ranges::any_of(draggedItems(info.pasteboard), canMove))
            return Qt::MoveAction;
        break;
    }
    case DraggingInfo::Source::OtherApplication:
        if (m_sendFile && !filePaths(info.pasteboard).isEmpty() && m_sendFile->canSendFileToTarget(target))
            return Qt::CopyAction;
        break;
    case DraggingInfo::Source::OtherView:
        break;
    }
    return Qt::IgnoreAction;
}

bool OLPartnerListDragAndDropHandlerImpl::acceptDrop(const DraggingInfo& info, const Item& target)
{
    switch (info.source) {
    case DraggingInfo::Source::ThisOutline:
        moveItems(draggedItems(info.pasteboard), target);
        // True says that the drop was taken. Whether the move succeeded is known only when the
        // callback brings its errors.
        return true;
    case DraggingInfo::Source::OtherApplication:
        return sendFiles(filePaths(info.pasteboard), target);
    case DraggingInfo::Source::OtherView:
        break;
    }
    return false;
}

OLPLItems OLPartnerListDragAndDropHandlerImpl::draggedItems(const QMimeData& pasteboard) const
{
    OLPLItems items;
    // Data that is absent or no JSON array gives an empty array, and so no items.
    const QJsonArray identifiers = QJsonDocument::fromJson(pasteboard.data(BuddyDragAndDropPBoardType)).array();
    for (const QJsonValue identifier : identifiers) {
        // An identifier for which the view model has no item is skipped, for instance when the
        // item has gone during the drag.
        if (Item item = m_moveToGroup ? m_moveToGroup->item(identifier.toString()) : nullptr)
            items.push_back(std::move(item));
    }
    return items;
}

// Every box opens on a later turn: while a drop has not returned, the drag still holds the mouse.

void OLPartnerListDragAndDropHandlerImpl::moveItems(const OLPLItems& items, const Item& target)
{
    // A missing view model ends here as well, since draggedItems then found nothing; below this
    // line m_moveToGroup is set.
    if (items.empty() || !target)
        return;
    m_moveToGroup->moveItemsToGroup(items, target, weakCallback(this, [this](const QList<Error>& errors) {
                                        dispatchAsync(this, [this, errors] { presentMoveErrors(errors); });
                                    }));
}

bool OLPartnerListDragAndDropHandlerImpl::sendFiles(const QStringList& paths, const Item& target)
{
    if (paths.isEmpty() || !m_sendFile)
        return false;

    // The general permission comes first, and the files are examined only if it is given, so at
    // most one refusal is shown.
    Result<> check = m_sendFile->isSendFileAllowedAndReturnError();
    if (check)
        check = m_sendFile->isListOfFilesValid(paths);
    if (!check) {
        dispatchAsync(this,
                      [this, check] { m_messageBoxFactory->newMessageBoxWithError(check.error())->showMessageBox(); });
        return false;
    }

    // The callback does not capture the handler, so an error that arrives after the handler has
    // gone is still presented.
    m_sendFile->sendFileToTarget(target, paths, [](const std::optional<Error>& error) {
        if (error)
            dispatchAsync([error] { presentError(*error); });
    });
    return true;
}

void OLPartnerListDragAndDropHandlerImpl::presentMoveErrors(const QList<Error>& errors)
{
    // Counts down the errors still to come: with three errors the first box offers to skip 2 more,
    // the second 1, and the last has no such check box.
    for (qsizetype remaining = errors.size(); const Error& error : errors) {
        const auto box = m_messageBoxFactory->newMessageBoxWithError(error);
        if (--remaining > 0)
            box->setAdditionalCheckButtonTitle(L10nGlobal::IDS_SKIP_X_MORE_WARNINGS_P1(remaining));
        // The box must be modal, because its check button is read right after it closes and
        // decides whether the loop goes on.
        box->showMessageBoxModal();
        if (box->additionalCheckButtonState())
            return;
    }
}

OLPLDragAndDropHandlerFactoryImpl::OLPLDragAndDropHandlerFactoryImpl(
    OLPLMoveToGroupViewModelFactory plMoveToGroupViewModelFactory,
    OLPLSendFileViewModelFactory plSendFileViewModelFactory, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_moveToGroupFactory(std::move(plMoveToGroupViewModelFactory))
    , m_sendFileFactory(std::move(plSendFileViewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLPartnerListDragAndDropHandler> OLPLDragAndDropHandlerFactoryImpl::newPLDragAndDropHandler()
{
    // Each handler asks for view models of its own, while all handlers of this factory share the
    // message box factory.
    return make<OLPartnerListDragAndDropHandlerImpl>(m_messageBoxFactory,
                                                     m_moveToGroupFactory.newPLMoveToGroupViewModel(),
                                                     m_sendFileFactory.newPLSendFileViewModel());
}

} // namespace ol
