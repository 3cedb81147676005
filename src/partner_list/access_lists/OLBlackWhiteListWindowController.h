#pragma once

#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/partner_list/access_lists/OLBlackWhiteListViewModel.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;

/// Makes the dialog that says who may connect, with a fresh view model each time. The caller keeps and shows it.
class OLBlackWhiteListWindowControllerFactory final : public OLWindowControllerFactory {
public:
    struct Dependencies {
        OLBlackWhiteListViewModelFactory viewModelFactory;
        OLBlackWhiteListSelectViewModelFactory selectViewModelFactory;
        OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    };

    explicit OLBlackWhiteListWindowControllerFactory(Dependencies dependencies);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const Dependencies m_dependencies;
};

} // namespace ol
