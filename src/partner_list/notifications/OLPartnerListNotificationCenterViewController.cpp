#include "partner_list/notifications/OLPartnerListNotificationCenterViewController.h"

#include "partner_list/notifications/OLPartnerListNotificationCenterItemController.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterView.h"

#include <QLayout>

namespace ol {

OLPartnerListNotificationCenterViewController::OLPartnerListNotificationCenterViewController(
    std::shared_ptr<OLPLNotificationCenterViewModel> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_dataSource(std::move(viewModel))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_group(make<OLPartnerListNotificationCenterMetaGroup>())
{
    if (!m_dataSource)
        return;
    m_group->addGroupWithDataSource(m_dataSource->serviceCaseViewModel, true);
    m_group->addGroupWithDataSource(m_dataSource->contactRequestViewModel, true);
    m_group->addGroupWithDataSource(m_dataSource->sharedGroupRequestViewModel, true);
    m_group->addGroupWithDataSource(m_dataSource->contactSuggestionViewModel, false);
}

OLPartnerListNotificationCenterViewController::~OLPartnerListNotificationCenterViewController() = default;

QWidget* OLPartnerListNotificationCenterViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListNotificationCenterView>();
    return m_view->root;
}

void OLPartnerListNotificationCenterViewController::viewDidLoad()
{
    const auto isEmpty = [this] { return m_group->isEmpty(); };
    bindVisible(m_view->placeholder, isEmpty);
    bindHidden(m_view->list, isEmpty);
    observe(
        this, [this] { return m_group->notifications(); }, &OLPartnerListNotificationCenterViewController::showEntries);
}

/// A row that stays keeps its widget, and with that the focus and any popover that hangs on it.
void OLPartnerListNotificationCenterViewController::showEntries(const QList<NotificationCenterEntry>& entries)
{
    auto oldRows = std::exchange(m_rows, {});
    for (const NotificationCenterEntry& entry : entries) {
        if (m_rows.contains(entry))
            continue;
        const auto oldRow = oldRows.extract(entry);
        const auto row = oldRow ? oldRow.mapped() : newItemForRepresentedObject(entry);
        m_rows.emplace(entry, row);

        m_view->collectionView->layout()->removeWidget(row->view());
        ui::append(m_view->collectionView, row->view());
    }
    for (const auto& [entry, row] : oldRows)
        row->removeViewFromSuperview();
}

std::shared_ptr<OLViewController>
OLPartnerListNotificationCenterViewController::newItemForRepresentedObject(const NotificationCenterEntry& entry) const
{
    if (const auto* item = std::get_if<std::shared_ptr<OLPartnerListNotificationCenterItem>>(&entry))
        return make<OLPartnerListNotificationCenterItemController>(*item, m_accountPictureLoaderFactory);
    return make<OLPartnerListNotificationCenterItemTitleController>(
        std::get<std::shared_ptr<const OLPartnerListNotificationCenterItemTitle>>(entry)->title);
}

} // namespace ol
