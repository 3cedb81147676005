#pragma once

#include "ui_base/OLViewControllerFactory.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLFileTransferAccountViewModel;

/// Makes the header of a pane: a picture, a name, and whether that is this computer or the partner's.
class OLFileTransferAccountViewControllerFactory : public OLViewControllerFactory {
public:
    OLFileTransferAccountViewControllerFactory(
        std::shared_ptr<OLFileTransferAccountViewModel> viewModel,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory);

    /// Null without a view model.
    std::shared_ptr<OLViewController> newViewController() override;

private:
    const std::shared_ptr<OLFileTransferAccountViewModel> m_viewModel;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
};

} // namespace ol
