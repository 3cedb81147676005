#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "view_models/dialogs/sign_in/OLSSOBrowserViewModel.h"

#include <memory>

namespace ol {

struct WebLoadResult;

/// The identity provider's page. One that cannot be loaded is explained in a sheet, and cancels the sign-in.
class OLSSOBrowserViewController final : public OLViewController {
public:
    explicit OLSSOBrowserViewController(std::shared_ptr<OLSSOBrowserViewModel> viewModel);

    /// Loads the view model's address, without the cookies or cache of any earlier load. Cancels if there is none.
    void loadSSOURL();
    void cancelSSO();

private:
    QWidget* loadView() override;
    void didEndLoading(const WebLoadResult& result);

    const std::shared_ptr<OLSSOBrowserViewModel> m_viewModel;
};

} // namespace ol
