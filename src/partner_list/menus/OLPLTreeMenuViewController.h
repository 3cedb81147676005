#pragma once

#include "foundation/Object.h"
#include "view_models/partner_list/menus/OLPLTreeMenuViewModel.h"

#include <memory>

namespace ol {

class OLDiscoveryMediator;
class OLMenu;
class OLMessageBoxFactory;
class OLPLSelectionMediator;

/// The menu that adds computers, contacts, groups and service cases to the partner list.
class OLPLTreeMenuViewController : public Object, public OLPLTreeMenuDelegate {
public:
    OLPLTreeMenuViewController(std::shared_ptr<OLPLTreeMenuViewModel> viewModel,
                               std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                               std::shared_ptr<OLDiscoveryMediator> discoveryMediator,
                               std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    /// Tells the view model that the menu will open, so ask for it each time.
    std::shared_ptr<OLMenu> treeMenu();

    /// What is selected in the partner list. A new item goes into its group.
    std::shared_ptr<OLPLItemViewModel> selectedItem;

    void showAddItemWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel) override;
    void showServiceCaseWindowWithCompletion(Callback<void(OLPListServiceCaseTypes)> completion) override;

protected:
    void didConstruct() override;

private:
    void addThisComputer();
    void addRemoteComputer();
    void addContact();
    void addGroup();
    void addServiceCase();
    void openDiscovery();
    void selectItem(const OLPLItemIdentifier& identifier);
    std::shared_ptr<OLPLItemViewModel> targetGroup() const;

    const std::shared_ptr<OLPLTreeMenuViewModel> m_viewModel;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    const std::shared_ptr<OLDiscoveryMediator> m_discoveryMediator;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    std::shared_ptr<OLMenu> m_internalMenu;
};

struct OLPLTreeMenuViewControllerFactory {
    OLPLTreeMenuViewModelFactory viewModelFactory;
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator;
    std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;

    /// Null without a view model.
    std::shared_ptr<OLPLTreeMenuViewController> newPLTreeMenuViewController() const;
};

} // namespace ol
