#pragma once

#include "foundation/Object.h"
#include "partner_list/outline/OLPartnerListDragAndDropHandler.h"
#include "view_models/partner_list/outline/OLPLDragAndDropViewModels.h"

#include <memory>

namespace ol {

class OLMessageBoxFactory;

/// The format in which a drag carries the identifiers of its items.
inline constexpr QLatin1StringView BuddyDragAndDropPBoardType("BuddyDragAndDropPBoardType");

/// Moves rows that are dropped on a group, and sends files that are dropped on a partner.
class OLPartnerListDragAndDropHandlerImpl : public Object, public OLPartnerListDragAndDropHandler {
public:
    /// Without one of the view models, its kind of drag is refused.
    OLPartnerListDragAndDropHandlerImpl(std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                        std::shared_ptr<OLPLMoveToGroupViewModel> plMoveToGroupViewModel,
                                        std::shared_ptr<OLPLSendFileViewModel> plSendFileViewModel);

    void activateDraggingForOutlineView(OLPartnerListOutlineViewImpl* outlineView) override;
    std::unique_ptr<QMimeData> writeItems(const OLPLItems& items) override;
    Qt::DropAction validateDrop(const DraggingInfo& info, const Item& target) override;
    bool acceptDrop(const DraggingInfo& info, const Item& target) override;

private:
    OLPLItems draggedItems(const QMimeData& pasteboard) const;
    void moveItems(const OLPLItems& items, const Item& target);
    bool sendFiles(const QStringList& paths, const Item& target);
    void presentMoveErrors(const QList<Error>& errors);

    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLPLMoveToGroupViewModel> m_moveToGroup;
    const std::shared_ptr<OLPLSendFileViewModel> m_sendFile;
};

class OLPLDragAndDropHandlerFactoryImpl : public OLPLDragAndDropHandlerFactory {
public:
    OLPLDragAndDropHandlerFactoryImpl(OLPLMoveToGroupViewModelFactory plMoveToGroupViewModelFactory,
                                      OLPLSendFileViewModelFactory plSendFileViewModelFactory,
                                      std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLPartnerListDragAndDropHandler> newPLDragAndDropHandler() override;

private:
    OLPLMoveToGroupViewModelFactory m_moveToGroupFactory;
    OLPLSendFileViewModelFactory m_sendFileFactory;
    std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
