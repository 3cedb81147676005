#pragma once

#include "foundation/Object.h"
#include "view_models/partner_list/menus/OLPLItemContextMenuViewModel.h"

#include <memory>

namespace ol {

class OLMenu;
class OLPLUtils;

/// The context menu of one item. Hand the controller to `OLMenu::popUp`, which keeps it while the menu is open.
/// The errors that its commands end with are presented through the application, also after the menu has closed.
class OLPLContextMenuViewController : public Object {
public:
    OLPLContextMenuViewController(std::shared_ptr<OLPLItemContextMenuViewModel> viewModel,
                                  std::shared_ptr<OLPLUtils> plUtils);

    std::shared_ptr<OLMenu> menu() const { return m_menuTemplate; }

protected:
    void didConstruct() override;

private:
    void initiateRemoteControl();
    void initiateRemoteControlQuickAccess();
    void initiateRemoteSupport();
    void initiatePresentation();
    void initiateVideoCall();
    void initiateChat();
    void initiateFileTransfer();
    void initiateSendFile();
    void deleteItem();
    void openProperties();
    bool firstSeparatorHidden() const;
    bool secondSeparatorHidden() const;
    OLPLItemContextMenuViewModel::Completion completion();

    const std::shared_ptr<OLPLItemContextMenuViewModel> m_viewModel;
    const std::shared_ptr<OLPLUtils> m_plUtils;
    std::shared_ptr<OLMenu> m_menuTemplate;
};

class OLPLContextMenuViewControllerFactory {
public:
    OLPLContextMenuViewControllerFactory(OLPLItemContextMenuViewModelFactory viewModelFactory,
                                         std::shared_ptr<OLPLUtils> plUtils);

    /// Null if the host has no menu for the item.
    std::shared_ptr<OLPLContextMenuViewController>
    newViewControllerWithItemViewModel(const std::shared_ptr<OLPLItemViewModel>& item) const;

private:
    OLPLItemContextMenuViewModelFactory m_viewModelFactory;
    std::shared_ptr<OLPLUtils> m_plUtils;
};

} // namespace ol
