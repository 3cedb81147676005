#pragma once

#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QMimeData>

#include <memory>

namespace ol {

class OLPartnerListOutlineViewImpl;

struct DraggingInfo {
    enum class Source { ThisOutline, OtherView, OtherApplication };

    Source source;
    const QMimeData& pasteboard;
};

/// Decides what may be dragged out of an outline and dropped on it, and does what a drop asks for.
class OLPartnerListDragAndDropHandler {
public:
    using Item = std::shared_ptr<OLPLItemViewModel>;

    virtual ~OLPartnerListDragAndDropHandler() = default;

    virtual void activateDraggingForOutlineView(OLPartnerListOutlineViewImpl* outlineView) = 0;

    /// Null refuses the drag.
    virtual std::unique_ptr<QMimeData> writeItems(const OLPLItems& items) = 0;
    /// The target is null beside the rows.
    virtual Qt::DropAction validateDrop(const DraggingInfo& info, const Item& target) = 0;
    virtual bool acceptDrop(const DraggingInfo& info, const Item& target) = 0;
};

class OLPLDragAndDropHandlerFactory {
public:
    virtual ~OLPLDragAndDropHandlerFactory() = default;
    virtual std::shared_ptr<OLPartnerListDragAndDropHandler> newPLDragAndDropHandler() = 0;
};

} // namespace ol
