#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>

namespace ol {

class OLPLUtils;

/// A part of an item's pane that makes requests of the data source, and opens the dialogs that those ask for.
class ItemRequestViewController : public OLViewController {
public:
    ItemRequestViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                              std::shared_ptr<OLPLUtils> plUtils);

protected:
    /// Presents an error through the application, also after the pane has gone.
    static auto completionHandler() { return presentingErrorIfAny(); }

    /// A callback that opens a view model's dialog for as long as this controller lives.
    template <typename ViewModel>
    Callback<void(const std::shared_ptr<ViewModel>&)> opening(void (OLPLUtils::*show)(std::shared_ptr<ViewModel>))
    {
        return weakCallback(
            this, [this, show](const std::shared_ptr<ViewModel>& viewModel) { (m_plUtils.get()->*show)(viewModel); });
    }

    /// A commit, or the popover's closing, can release the pane while the data source still needs it as a delegate.
    [[nodiscard]] std::shared_ptr<OLViewController> holdPane();

    // These need a menu data source.
    void closeServiceCase();
    void inviteToServiceCase();

    const std::shared_ptr<OLPartnerListPopoverDataSource> m_dataSource;
    const std::shared_ptr<OLPLUtils> m_plUtils;
};

} // namespace ol
