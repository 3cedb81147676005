#pragma once

#include "partner_list/detail/ItemPaneViewController.h"

#include <memory>

namespace ol {

class OLPLSelectionMediator;

namespace ui {
struct OLPLDetailView;
}

/// The selected items, beside the outline. It shows every card that applies, and how a connection is getting on.
class OLPLDetailViewController : public ItemPaneViewController {
public:
    OLPLDetailViewController(std::shared_ptr<OLPartnerListPopoverDataSource> viewModel,
                             std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                             std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                             std::shared_ptr<OLPLUtils> plUtils);
    ~OLPLDetailViewController() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void insertExtensions();
    std::shared_ptr<OLPLConnectionStateViewModel> shownConnectionState() const;
    void showConnectionState(const std::shared_ptr<OLPLConnectionStateViewModel>& state);

    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    std::unique_ptr<ui::OLPLDetailView> m_view;
    std::shared_ptr<OLViewController> m_connectionIndicatorViewController;
};

} // namespace ol
