/*
 * Builds the menu that adds things to the partner list and carries out its entries. didConstruct
 * ties each entry to a private method here, and those methods pass the request to the view model,
 * except for the discovery window, which the discovery mediator opens. The view model answers
 * through the delegate interface when a properties or service case window has to be shown. Entries
 * that need a place for the new item take it from targetGroup, which reads selectedItem at the
 * moment of the click, so selectedItem has to be kept up to date.
 */
#include "partner_list/menus/OLPLTreeMenuViewController.h"

#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/menus/OLMenu.h"
#include "partner_list/detail/OLPartnerListServiceCaseViewController.h"
#include "partner_list/dialogs/OLPLPropertiesViewController.h"
#include "partner_list/menus/PartnerMenuTexts.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"

namespace ol {

OLPLTreeMenuViewController::OLPLTreeMenuViewController(std::shared_ptr<OLPLTreeMenuViewModel> viewModel,
                                                       std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                                                       std::shared_ptr<OLDiscoveryMediator> discoveryMediator,
                                                       std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModel(std::move(viewModel))
    , m_plSelectionMediator(std::move(plSelectionMediator))
    , m_discoveryMediator(std::move(discoveryMediator))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

void OLPLTreeMenuViewController::didConstruct()
{
    using namespace L10nGlobal;
    using Self = OLPLTreeMenuViewController;
    OLPLTreeMenuViewModel& model = *m_viewModel;
    // Weak, because this controller owns the view model, and a strong reference back would keep
    // both alive for good.
    model.delegate = weakFrom(this);

    const auto entry = [](const QString& title, const Observable<bool>& hidden, void (Self::*action)()) {
        return MenuEntry{.title = title, .hidden = hidden, .action = action};
    };
    // An entry's visibility comes from its own flag in the view model, so the decision what to
    // offer is not made here.
    MenuEntries entries{
        entry(IDS_PL_MENU_ADD_THIS_COMPUTER, model.addThisComputerHidden, &Self::addThisComputer),
        entry(IDS_PL_MENU_ADD_REMOTE_COMPUTER, model.addRemoteComputerHidden, &Self::addRemoteComputer),
        entry(IDS_PL_MENU_ADD_CONTACT, model.addContactHidden, &Self::addContact),
        entry(IDS_PL_MENU_ADD_GROUP, model.addGroupHidden, &Self::addGroup),
        entry(IDS_PL_MENU_ADD_SERVICE_CASE, model.addServiceCaseHidden, &Self::addServiceCase),
        entry(IDS_PL_MENU_FIND_NEARBY, model.openDiscoveryHidden, &Self::openDiscovery),
    };
    m_internalMenu = makeMenu(this, std::move(entries));
}

std::shared_ptr<OLMenu> OLPLTreeMenuViewController::treeMenu()
{
    // The same menu object is handed out each time; only this notice is repeated, and it has to
    // come before the menu is shown.
    m_viewModel->menuWillOpen();
    return m_internalMenu;
}

void OLPLTreeMenuViewController::showAddItemWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel)
{
    // create can return null, and then no window opens.
    if (auto form =
            OLPLPropertiesViewController::create(std::move(viewModel), m_messageBoxFactory, m_plSelectionMediator))
        OLViewContainerWindowController::show(std::move(form));
}

void OLPLTreeMenuViewController::showServiceCaseWindowWithCompletion(Callback<void(OLPListServiceCaseTypes)> completion)
{
    OLViewContainerWindowController::show(make<OLPartnerListServiceCaseViewController>(std::move(completion)));
}

void OLPLTreeMenuViewController::addThisComputer()
{
    m_viewModel->addThisComputer();
}

void OLPLTreeMenuViewController::addRemoteComputer()
{
    m_viewModel->addRemoteComputerWithSelectedItem(targetGroup());
}

void OLPLTreeMenuViewController::addContact()
{
    m_viewModel->addContactWithSelectedItem(targetGroup());
}

void OLPLTreeMenuViewController::addGroup()
{
    // No target group is passed here, unlike for a remote computer, a contact or a service case.
    m_viewModel->addGroup();
}

void OLPLTreeMenuViewController::addServiceCase()
{
    // The group is fixed when the request starts. The new case is selected through a weak
    // callback, so a request that ends after this controller has gone does not reach into it.
    m_viewModel->createServiceCaseWithSelectedItem(
        targetGroup(), weakCallback(this, &OLPLTreeMenuViewController::selectItem), presentingErrorIfAny());
}

void OLPLTreeMenuViewController::openDiscovery()
{
    // The mediator may be null; the entry then does nothing.
    if (m_discoveryMediator)
        m_discoveryMediator->showDiscoveryWindow();
}

void OLPLTreeMenuViewController::selectItem(const OLPLItemIdentifier& identifier)
{
    if (m_plSelectionMediator)
        m_plSelectionMediator->selectPLItemWithIdentifier(identifier);
}

// Looks at the selected item first and then at its parent, and takes the first that is a group.
// With a computer selected inside a group, the result is that group; with a subgroup selected, it
// is the subgroup and not its parent. Null means that there is no group to add to.
std::shared_ptr<OLPLItemViewModel> OLPLTreeMenuViewController::targetGroup() const
{
    if (!selectedItem)
        return nullptr;
    // The list holds strong references, so the parent stays alive during the loop. An item without
    // a living parent gives a null candidate, hence the check.
    for (const auto& candidate : {selectedItem, selectedItem->parent.lock()}) {
        if (candidate && candidate->itemType() == OLPLItemType::Group)
            return candidate;
    }
    return nullptr;
}

std::shared_ptr<OLPLTreeMenuViewController> OLPLTreeMenuViewControllerFactory::newPLTreeMenuViewController() const
{
    auto viewModel = viewModelFactory.newPLTreeMenuViewModel();
    if (!viewModel)
        return nullptr;
    // The mediators are passed on unchecked, since openDiscovery and selectItem cope with null
    // ones.
    return make<OLPLTreeMenuViewController>(std::move(viewModel), plSelectionMediator, discoveryMediator,
                                            messageBoxFactory);
}

} // namespace ol
