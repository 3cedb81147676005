#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterCollectionView.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterMetaGroup.h"
#include "view_models/partner_list/notifications/OLPLNotificationCenterViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLAccountPictureLoaderFactory;

namespace ui {
struct OLPartnerListNotificationCenterView;
}

/// What waits for the user: service cases, contact requests, shared groups and suggested contacts, each kind under
/// its heading. The view scrolls, and has neither margins nor a ground of its own.
class OLPartnerListNotificationCenterViewController final : public OLViewController {
public:
    OLPartnerListNotificationCenterViewController(
        std::shared_ptr<OLPLNotificationCenterViewModel> viewModel,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory);
    ~OLPartnerListNotificationCenterViewController() override;

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLPLNotificationCenterViewModel> m_dataSource;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPartnerListNotificationCenterMetaGroup> m_group;
    std::optional<OLPartnerListNotificationCenterCollectionView> m_collectionView;
    std::unique_ptr<ui::OLPartnerListNotificationCenterView> m_view;
};

} // namespace ol
