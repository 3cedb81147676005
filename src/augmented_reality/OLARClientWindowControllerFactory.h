#pragma once

#include "view_models/augmented_reality/OLARClientViewModel.h"
#include "view_models/session_base/OLSessionCommentViewModel.h"
#include "view_models/session_windows/remote_support/OLRSFiletransferModuleViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;
class OLPreferencesMediator;
class OLWindowController;

/// The one way into the expert's window of an augmented-reality session.
class OLARClientWindowControllerFactory {
public:
    virtual ~OLARClientWindowControllerFactory() = default;

    /// Not yet shown, and the caller's to hold. Null when a view model that the window needs is missing.
    /// `ftModuleViewModel` is null if the customer's device cannot receive files.
    virtual std::shared_ptr<OLWindowController> newARClientWindowControllerWithFtModuleViewModel(
        std::shared_ptr<OLRSFiletransferModuleViewModel> ftModuleViewModel) = 0;
};

class OLARClientWindowControllerFactoryImpl : public OLARClientWindowControllerFactory {
public:
    OLARClientWindowControllerFactoryImpl(OLARClientViewModelFactory viewModelFactory,
                                          OLSessionCommentViewModelFactory sessionCommentViewModelFactory,
                                          std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                          std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                          std::shared_ptr<OLPreferencesMediator> preferencesMediator);

    std::shared_ptr<OLWindowController> newARClientWindowControllerWithFtModuleViewModel(
        std::shared_ptr<OLRSFiletransferModuleViewModel> ftModuleViewModel) override;

private:
    const OLARClientViewModelFactory m_viewModelFactory;
    const OLSessionCommentViewModelFactory m_sessionCommentViewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
