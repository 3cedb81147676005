/*
 * Puts a frame with an optional cancel row around the browser page. Loading and cancelling are
 * passed on to the inner browser controller, whose view is embedded once this view has loaded.
 */
#include "dialogs/sign_in/OLSSODialogViewController.h"

#include "core_ui/layout/Embedding.h"
#include "dialogs/sign_in/OLSSOBrowserViewController.h"
#include "dialogs/sign_in/OLSSODialogView.h"

namespace ol {

OLSSODialogViewController::OLSSODialogViewController(std::shared_ptr<OLSSOBrowserViewModel> viewModel,
                                                     bool showCancelButton)
    : m_ssoBrowserViewController(make<OLSSOBrowserViewController>(std::move(viewModel)))
    , m_showCancelButton(showCancelButton)
{
}

// Defined here because the header only declares OLSSODialogView, and the unique_ptr needs the
// complete type to delete it.
OLSSODialogViewController::~OLSSODialogViewController() = default;

void OLSSODialogViewController::loadSSOURL()
{
    m_ssoBrowserViewController->loadSSOURL();
}

void OLSSODialogViewController::cancelSSO()
{
    m_ssoBrowserViewController->cancelSSO();
}

QWidget* OLSSODialogViewController::loadView()
{
    m_view = std::make_unique<ui::OLSSODialogView>();
    return m_view->root;
}

void OLSSODialogViewController::viewDidLoad()
{
    embedSubview(m_view->ssoViewContainer, m_ssoBrowserViewController->view());
    bindVisible(m_view->cancelRow, m_showCancelButton);
    onClick(m_view->cancelButton, &OLSSODialogViewController::cancelSSO);
}

} // namespace ol
