/*
 * Joins the view model's four lists into a meta group and shows the result. The constructor sets
 * up the groups; once the widgets exist, viewDidLoad passes each new list of entries to the
 * collection view.
 */
#include "partner_list/notifications/OLPartnerListNotificationCenterViewController.h"

#include "partner_list/notifications/OLPartnerListNotificationCenterView.h"

namespace ol {

OLPartnerListNotificationCenterViewController::OLPartnerListNotificationCenterViewController(
    std::shared_ptr<OLPLNotificationCenterViewModel> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_dataSource(std::move(viewModel))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_group(make<OLPartnerListNotificationCenterMetaGroup>())
{
    // Without a view model there are no groups, so the placeholder is shown.
    if (!m_dataSource)
        return;
    // The order of these calls is the order of the kinds in the list.
    m_group->addGroupWithDataSource(m_dataSource->serviceCaseViewModel, true);
    m_group->addGroupWithDataSource(m_dataSource->contactRequestViewModel, true);
    m_group->addGroupWithDataSource(m_dataSource->sharedGroupRequestViewModel, true);
    // Suggestions do not count: ones that arrive later leave the heading in place that says
    // nothing is waiting.
    m_group->addGroupWithDataSource(m_dataSource->contactSuggestionViewModel, false);
}

// Defined here, where the view struct that m_view deletes is complete.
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
    // The column exists only after loadView, hence the optional. It must be filled before observe,
    // whose callback uses it.
    m_collectionView.emplace(m_view->rows, m_accountPictureLoaderFactory);
    observe(
        this, [this] { return m_group->notifications(); },
        [this](const QList<NotificationCenterEntry>& entries) { m_collectionView->setContent(entries); });
}

} // namespace ol
