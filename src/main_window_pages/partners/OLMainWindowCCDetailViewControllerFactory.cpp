#include "main_window_pages/partners/OLMainWindowCCDetailViewControllerFactory.h"

#include "core_ui/layout/Embedding.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/sidebar/OLSidebarItem.h"
#include "core_ui/windows/OLWindow.h"
#include "main_window_pages/partners/OLMainWindowCCDetailView.h"
#include "partner_list/detail/OLPLDetailViewControllerFactory.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/menus/OLPLConsoleMenuViewController.h"
#include "partner_list/menus/OLPLContextMenuViewController.h"
#include "partner_list/menus/OLPLTreeMenuViewController.h"
#include "partner_list/outline/OLPartnerListDragAndDropHandlerImpl.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"

namespace ol {
namespace {

using Inputs = OLMainWindowCCDetailViewControllerFactory::Inputs;
using Tree = std::shared_ptr<OLPLTreeViewModel>;

/// What the page is made of. Nothing is null.
struct Components {
    std::shared_ptr<OLPLGroupByAttributesMenuViewModel> groupByAttributesViewModel;
    std::shared_ptr<OLPLDirectConnectionViewModel> plDirectConnectionViewModel;
    std::shared_ptr<OLPLMainTreeViewModel> plMainTreeViewModel;
    std::shared_ptr<OLPLTreeMenuViewController> plTreeMenuViewController;
    std::shared_ptr<OLPLConsoleMenuViewController> plConsoleMenuViewController;
};

std::shared_ptr<OLPartnerListOutlineViewController> newOutline(const Inputs& inputs)
{
    const OLMainWindowCCDetailViewModelComposition& viewModel = inputs.viewModel;
    constexpr bool editable = true;
    auto outline = make<OLPartnerListOutlineViewController>(
        inputs.plSelectionMediator, inputs.accountPictureLoaderFactory,
        make<OLPLContextMenuViewControllerFactory>(viewModel.plItemContextMenuViewModelFactory, inputs.plUtils),
        editable);

    OLPLDragAndDropHandlerFactoryImpl dragAndDrop(viewModel.plMoveToGroupViewModelFactory,
                                                  viewModel.plSendFileViewModelFactory, inputs.messageBoxFactory);
    outline->dragAndDropHandler = dragAndDrop.newPLDragAndDropHandler();
    return outline;
}

class OLMainWindowCCDetailViewController final : public OLSidebarItem,
                                                 public OLSidebarItemPlaceholderCustomizationProvider,
                                                 public OLPartnerListOutlineViewDelegate,
                                                 public OLPLDirectConnectionDelegate {
public:
    OLMainWindowCCDetailViewController(Components components, const Inputs& inputs)
        : OLSidebarItem({
            .title = L10nGlobal::IDS_MAIN_PARTNER_LIST,
            .identifier = OLMainWindowTabIdentifierPartnerlist,
            .sortOrder = 400,
            .image = icon(u"cnc_24"_s),
            .canShowView = components.plMainTreeViewModel->loggedIn,
        })
        , m_components(std::move(components))
        , m_plUtils(inputs.plUtils)
        , m_plDetailViewControllerFactory(inputs.viewModel.detailViewModelFactory, inputs.accountPictureLoaderFactory,
                                          inputs.plSelectionMediator, inputs.plUtils)
        , m_buddyOutlineViewController(newOutline(inputs))
    {
    }

    ~OLMainWindowCCDetailViewController() override
    {
        if (m_detailViewController)
            m_detailViewController->removeViewFromSuperview();
        m_buddyOutlineViewController->dataSource.set(nullptr);
    }

    OLSidebarItemPlaceholderCustomization sidebarItemPlaceholderCustomization() const override
    {
        return {.noAccountTitle = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_PARTNERLIST_TITLE,
                .noAccountText = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_PARTNERLIST,
                .noAccountImage = icon(u"placeholders/partnerlist"_s)};
    }

    void sidebarItemTabDidShow() override
    {
        if (OLWindow* parent = OLWindow::of(view()))
            parent->makeFirstResponder(m_view->searchField);
    }

    void outlineViewDidSelectItems(const OLPLItems& items) override
    {
        removeDetailPane();
        const auto editSelectedItem =
            weakCallback(m_buddyOutlineViewController.get(), &OLPartnerListOutlineViewController::editSelectedRow);
        showDetailPane(
            m_plDetailViewControllerFactory.newPLDetailViewControllerWithSelectedItems(items, editSelectedItem));
    }

    void outlineViewDidReceiveDoubleAction() override
    {
        if (const auto item = selectedItem())
            m_components.plDirectConnectionViewModel->requestDirectConnectionWithSelectedItem(item,
                                                                                              presentingErrorIfAny());
    }

    void selectMachineWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> selectViewModel,
                                          const QString& contactName) override
    {
        m_plUtils->showSelectMachineDialogWithSelectViewModel(std::move(selectViewModel), contactName);
    }

private:
    using Self = OLMainWindowCCDetailViewController;

    void didConstruct() override
    {
        OLSidebarItem::didConstruct();
        m_buddyOutlineViewController->partnerListOutlineViewDelegate = weakFrom(this);
        m_components.plDirectConnectionViewModel->delegate = weakFrom(this);
    }

    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLMainWindowCCDetailView>();
        return m_view->root;
    }

    void viewDidLoad() override
    {
        embedSubview(m_view->outlineViewContainerView, m_buddyOutlineViewController->view());
        bindText(m_view->searchField, m_buddyOutlineViewController->searchText);
        bindHidden(m_view->groupByAttributeMenuButton,
                   m_components.groupByAttributesViewModel->groupByAttributesMenuHidden);

        m_view->addBuddyPopUpButton->setMenuProvider(weakCallback(this, &Self::addBuddyItemPopupMenu));
        m_view->groupByAttributeMenuButton->setMenuProvider(weakCallback(this, &Self::updateGroupByAttributeMenu));
        m_view->consoleMenuButton->setMenuProvider(
            weakCallback(this, [this] { return m_components.plConsoleMenuViewController->consoleMenu(); }));

        observe(this, m_components.plMainTreeViewModel->treeViewModel, &Self::treeViewModelDidChange);
    }

    void treeViewModelDidChange(const Tree& tree)
    {
        OLPartnerListOutlineViewController& outline = *m_buddyOutlineViewController;
        if (outline.dataSource()) {
            outline.preserveSelection();
            outline.dataSource.set(nullptr);
        }
        if (tree) {
            outline.dataSource.set(tree);
            outline.restoreSelection(true);
        }
        removeDetailPane();
    }

    /// Null unless exactly one is selected.
    std::shared_ptr<OLPLItemViewModel> selectedItem() const
    {
        const OLPLItems items = m_buddyOutlineViewController->selectedItems();
        return items.size() == 1 ? items.front() : nullptr;
    }

    void removeDetailPane()
    {
        // Hiding the pane saves what has been typed into it, so its controller has to outlast that.
        if (const auto pane = std::exchange(m_detailViewController, nullptr))
            pane->removeViewFromSuperview();
        showDetailPane(nullptr);
    }

    void showDetailPane(std::shared_ptr<OLViewController> pane)
    {
        m_detailViewController = std::move(pane);
        if (m_detailViewController)
            embedSubview(m_view->detailContainerView, m_detailViewController->view());
        m_view->noSelectionView->setVisible(m_detailViewController == nullptr);
        m_view->detailContainerView->setVisible(m_detailViewController != nullptr);
    }

    std::shared_ptr<OLMenu> addBuddyItemPopupMenu() const
    {
        m_components.plTreeMenuViewController->selectedItem = selectedItem();
        return m_components.plTreeMenuViewController->treeMenu();
    }

    std::shared_ptr<OLMenu> updateGroupByAttributeMenu()
    {
        const Tree tree = m_components.plMainTreeViewModel->treeViewModel();
        if (!tree)
            return nullptr;
        if (!m_components.groupByAttributesViewModel->hasPartnerAttributes())
            return noAttributesMenu();

        const auto grouping = [this, &tree](const QString& title, const std::optional<QUuid>& attributeId) {
            return MenuEntry{.title = title,
                             .checked = tree->groupedByAttributeId() == attributeId,
                             .action = [this, attributeId] { groupByAttribute(attributeId); }};
        };
        MenuEntries entries{grouping(L10nGlobal::IDS_GROUPBYATTRIBUTES_NOGROUPS, std::nullopt), menuSeparator()};
        for (const OLPLFilterAttribute& attribute : tree->groupableAttributes())
            entries.push_back(grouping(attribute.name, attribute.attributeId));
        return makeMenu(this, std::move(entries));
    }

    std::shared_ptr<OLMenu> noAttributesMenu()
    {
        const bool isManager = m_components.groupByAttributesViewModel->isPartnerAttributesManager();
        const ui::NoAttributesMenuItem item;
        item.noAttributesLabel->setText(isManager ? L10nGlobal::IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_ADMIN_INFO
                                                  : L10nGlobal::IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_INFO);
        item.noAttributesConfigureButton->setVisible(isManager);
        item.root->setFixedSize(item.root->sizeHint());
        onClick(item.noAttributesConfigureButton, [this, explanation = item.root] {
            explanation->window()->hide();
            m_components.groupByAttributesViewModel->configureAttributes();
        });
        return makeMenu(this, {{.view = item.root}});
    }

    void groupByAttribute(const std::optional<QUuid>& attributeId) const
    {
        if (const Tree tree = m_components.plMainTreeViewModel->treeViewModel())
            tree->groupByAttribute(attributeId);
    }

    const Components m_components;
    const std::shared_ptr<OLPLUtils> m_plUtils;
    OLPLDetailViewControllerFactoryImpl m_plDetailViewControllerFactory;
    const std::shared_ptr<OLPartnerListOutlineViewController> m_buddyOutlineViewController;
    std::shared_ptr<OLViewController> m_detailViewController;
    std::unique_ptr<ui::OLMainWindowCCDetailView> m_view;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowCCDetailViewControllerFactory::newSidebarItemViewController()
{
    const OLMainWindowCCDetailViewModelComposition& viewModel = m_inputs.viewModel;
    const OLPLTreeMenuViewControllerFactory treeMenuFactory{viewModel.plTreeMenuViewModelFactory,
                                                            m_inputs.plSelectionMediator, m_inputs.discoveryMediator,
                                                            m_inputs.messageBoxFactory};
    const OLPLConsoleMenuViewControllerFactory consoleMenuFactory{viewModel.plConsoleMenuViewModelFactory};

    Components components{
        .groupByAttributesViewModel = viewModel.groupByAttributesViewModelFactory.newPLGroupByAttributesMenuViewModel(),
        .plDirectConnectionViewModel = viewModel.plDirectConnectionViewModelFactory.newPLDirectConnectionViewModel(),
        .plMainTreeViewModel = viewModel.plMainTreeViewModelFactory.newPLMainTreeViewModel(),
        .plTreeMenuViewController = treeMenuFactory.newPLTreeMenuViewController(),
        .plConsoleMenuViewController = consoleMenuFactory.newPLConsoleMenuViewController(),
    };
    if (!components.groupByAttributesViewModel || !components.plDirectConnectionViewModel
        || !components.plMainTreeViewModel || !components.plTreeMenuViewController
        || !components.plConsoleMenuViewController)
        return nullptr;
    return make<OLMainWindowCCDetailViewController>(std::move(components), m_inputs);
}

} // namespace ol
