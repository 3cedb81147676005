#pragma once

#include "core_ui/windows/OLPopover.h"
#include "foundation/Object.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <QRect>

#include <memory>

class QTreeView;

namespace ol {

class OLAccountPictureLoaderFactory;
class OLPLUtils;

/// Shows items of the partner list in a popover.
class OLPartnerListPopoverManager {
public:
    virtual ~OLPartnerListPopoverManager() = default;

    /// Points at a cell, unless the items are of a kind that has no popover. Rows are counted from the top, through
    /// the open groups.
    virtual void showPopoverForItems(const OLPLItems& items, QTreeView* outlineView, int column, int row) = 0;
    /// Leaves a popover that is already open alone.
    virtual void showPopoverWithDataSource(const std::shared_ptr<OLPartnerListPopoverDataSource>& dataSource,
                                           const QRect& rect, QWidget* view, Qt::Edge preferredEdge) = 0;
    virtual void closeCurrentPopover() = 0;
    virtual bool allowsMultipleSelection() const = 0;
};

/// Create it with `make`.
class OLPartnerListPopoverManagerImpl : public Object, public OLPartnerListPopoverManager, public OLPopoverDelegate {
public:
    OLPartnerListPopoverManagerImpl(bool allowsMultipleSelection, OLPLPopoverViewModelFactory plPopoverViewModelFactory,
                                    OLPLPopoverMenuViewModelFactory plPopoverMenuViewModelFactory,
                                    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                    std::shared_ptr<OLPLUtils> plUtils);

    void showPopoverForItems(const OLPLItems& items, QTreeView* outlineView, int column, int row) override;
    void showPopoverWithDataSource(const std::shared_ptr<OLPartnerListPopoverDataSource>& dataSource, const QRect& rect,
                                   QWidget* view, Qt::Edge preferredEdge) override;
    void closeCurrentPopover() override;
    bool allowsMultipleSelection() const override { return m_allowsMultipleSelection; }

    void popoverDidClose(OLPopover& popover) override;

    /// The one shown last; null once that has closed.
    const std::shared_ptr<OLPopover>& presentingPopover() const { return m_presentingPopover; }
    const OLPLPopoverMenuViewModelFactory& plPopoverMenuViewModelFactory() const { return m_menuViewModelFactory; }

private:
    std::shared_ptr<OLPartnerListPopoverDataSource> newDataSource(const OLPLItems& items);

    const bool m_allowsMultipleSelection;
    const OLPLPopoverViewModelFactory m_viewModelFactory;
    const OLPLPopoverMenuViewModelFactory m_menuViewModelFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPLUtils> m_plUtils;
    std::shared_ptr<OLPopover> m_presentingPopover;
};

} // namespace ol
