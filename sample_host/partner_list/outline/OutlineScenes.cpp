/*
 * Registers named scenes that each put a partner list on a stage in one particular state, such as
 * renaming, searching or with a menu open. Every scene goes through `showList`, which builds a
 * `PartnerList` around an account, shows it and lets the stage settle; only then does the scene
 * select, search or open something. Inside the page, the outline, its context menu, the add menu
 * and the drag and drop handler work on the same account, and the outline and the add menu share
 * one selection mediator.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/menus/OLPLConsoleMenuViewController.h"
#include "partner_list/menus/OLPLContextMenuViewController.h"
#include "partner_list/menus/OLPLTreeMenuViewController.h"
#include "partner_list/outline/OLPartnerListDragAndDropHandlerImpl.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "sample_host/partner_list/account/SamplePresence.h"
#include "sample_host/partner_list/account/SampleTree.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/outline/SamplePartnerList.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "shell_services/OLDiscoveryMediator.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace ol::sample {
namespace {

/// The outline with a search field and its menus, as a page embeds it.
class PartnerList : public OLViewController, public OLDiscoveryMediatorDelegate {
public:
    // The default member initialisers have already built `outline` when the body runs, so only its
    // drop handler and tree are left to set. `shownAccount` has been moved from by then, which is
    // why the body uses `account`.
    PartnerList(std::shared_ptr<SampleAccount> shownAccount, TreeOptions options)
        : account(std::move(shownAccount))
    {
        outline->useMenuButtons = true;
        outline->dragAndDropHandler =
            OLPLDragAndDropHandlerFactoryImpl(moveToGroupViewModelFactory(account), sendFileViewModelFactory(account),
                                              messageBoxFactory())
                .newPLDragAndDropHandler();
        outline->dataSource.set(std::make_shared<SampleTreeViewModel<>>(account, std::move(options)));
    }

    // Goes from the name to the entry, from the entry to its identifier, and from there to the
    // item of the current data source. The entry is used without a check, so `name` must belong to
    // one in the account.
    void select(const QString& name) const
    {
        outline->selectItem(outline->dataSource()->itemWithIdentifier(account->entryNamed(name)->identifier));
    }

    // Implements the delegate that `loadView` sets on `m_discovery`, the mediator that is also
    // given to the add menu. Discovery is started before the dialog is built around the same view
    // model.
    void requestDiscoveryWindow() override
    {
        const auto nearby = discoveryViewModelFactory(account).newPLDiscoveryViewModel();
        nearby->selectTreeViewModel->discoverNearbyOrvalink();
        OLViewContainerWindowController::show(
            make<OLPartnerListDiscoverySelectViewController>(nearby, nullptr, nullptr));
    }

    // Members are initialised in the order of their declaration. `outline` reads `account` and
    // `mediator`, so both have to stay above it.
    const std::shared_ptr<SampleAccount> account;
    const std::shared_ptr<OLPLSelectionMediator> mediator = std::make_shared<OLPLSelectionMediator>();
    const std::shared_ptr<OLPartnerListOutlineViewController> outline =
        make<OLPartnerListOutlineViewController>(mediator, std::make_shared<SampleAccountPictureLoaderFactory>(),
                                                 std::make_shared<OLPLContextMenuViewControllerFactory>(
                                                     itemContextMenuViewModelFactory(account), plUtils(mediator)),
                                                 true);
    OLPullDownButton* addButton = new OLPullDownButton(u"Add"_s, icon(u"add"_s));
    OLPullDownButton* consoleButton = new OLPullDownButton(u"Console"_s, icon(u"open_in_new"_s));

protected:
    QWidget* loadView() override
    {
        using namespace ui;
        QLineEdit* search = searchField(u"Search"_s);
        bindText(search, outline->searchText);
        QLabel* status = caption();
        bindText(status, m_status);
        // Writes to `m_status` rather than to the label; the binding above carries the text there.
        account->actionRequested.listen(this, [this](SampleAccount::Action, const Entry& entry, const QStringList&) {
            m_status.set(u"The host was asked to reach %1."_s.arg(entry->name()));
        });

        // A weak reference, because this page owns the mediator and the two would otherwise keep
        // each other alive.
        m_discovery->delegate = weakFrom(this);
        addButton->setBordered(false);
        // A provider instead of a fixed menu, since `addMenu` has to look at the selection of the
        // moment. The console menu does not depend on it and is set once.
        addButton->setMenuProvider(weakCallback(this, &PartnerList::addMenu));
        consoleButton->setBordered(false);
        consoleButton->setPullDownMenu(m_consoleMenu->consoleMenu());
        return Column{Row{search, addButton, consoleButton}.gap(Gap::Tiny).margins(Gap::Small), grow(outline->view()),
                      Row{status}.margins(Gap::Small)}
            .gap(Gap::None)
            .background(ColorRole::Surface);
    }

private:
    // Passes on the selected item only if there is exactly one. With no row or with two rows
    // selected, the menu gets null and so has no item to add to.
    std::shared_ptr<OLMenu> addMenu()
    {
        const OLPLItems selected = outline->selectedItems();
        m_addMenu->selectedItem = selected.size() == 1 ? selected.front() : nullptr;
        return m_addMenu->treeMenu();
    }

    // Has to be declared before `m_addMenu`, whose initialiser passes it on.
    std::shared_ptr<OLDiscoveryMediator> m_discovery = std::make_shared<OLDiscoveryMediator>();
    std::shared_ptr<OLPLTreeMenuViewController> m_addMenu =
        OLPLTreeMenuViewControllerFactory{treeMenuViewModelFactory(account), mediator, m_discovery, messageBoxFactory()}
            .newPLTreeMenuViewController();
    std::shared_ptr<OLPLConsoleMenuViewController> m_consoleMenu =
        OLPLConsoleMenuViewControllerFactory{consoleLauncherViewModelFactory()}.newPLConsoleMenuViewController();
    std::shared_ptr<SamplePresence> m_presence = make<SamplePresence>(account);
    Observable<QString> m_status;
};

// The default account is evaluated anew for each call. The stage is given the list as well, and
// the scenes drop their own pointer as soon as they return.
std::shared_ptr<PartnerList> showList(Stage& stage, std::shared_ptr<SampleAccount> account = SampleAccount::filled(),
                                      TreeOptions options = {})
{
    const auto list = make<PartnerList>(std::move(account), std::move(options));
    stage.show(list, {340, 640});
    stage.settle();
    return list;
}

// The row has to be selected first, as editing starts on the selected one.
void showRenaming(Stage& stage)
{
    const auto list = showList(stage);
    list->select(u"Reception PC"_outside);
    list->outline->editSelectedRow();
}

// Groups by the first attribute, so the account needs at least one.
void showGroupedByAttribute(Stage& stage)
{
    const auto list = showList(stage);
    list->outline->dataSource()->groupByAttribute(list->account->attributes().first().attributeId);
}

void showAwkwardNames(Stage& stage)
{
    const auto account = std::make_shared<SampleAccount>();
    const Entry group =
        account->add(AccountEntry::Kind::Group, u"Branch offices of the northern sales region, all floors"_s);
    group->shares.set({{.accountId = 1, .name = u"Ines Duarte"_outside}});
    // The phrase has 32 characters, so the name is 1600 characters long and cannot fit into a list
    // that is 340 wide.
    const QString longName = u"The computer behind the stairs, "_outside.repeated(50);
    // The first name holds markup, an ampersand and a placeholder that a later `arg()` would fill
    // in; the second holds a line break. Each has to appear as plain text.
    for (const QString& name : {u"<b>Bold</b> & %1"_s, u"Two\nlines"_s, longName})
        account->add(AccountEntry::Kind::Computer, name, group)->presence.set(OLPLItemIndicatorType::Online);
    showList(stage, account)->select(longName);
}

// Selects the entry first, because the event claims to come from the keyboard and its positions
// are left at the origin.
void showContextMenu(Stage& stage, const QString& name)
{
    const auto list = showList(stage);
    list->select(name);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
    // `sendEvent` delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(list->outline->outlineView(), &event);
}

// Scenes that select by name need that entry in the filled account: renaming "Workstation 2"
// there, for example, would break both the first scene and the computer menu.
const Scenes scenes{
    {u"partner_list/outline"_s, [](Stage& stage) { showList(stage)->select(u"Workstation 2"_outside); }},
    {u"partner_list/outline/renaming"_s, showRenaming},
    {u"partner_list/outline/search"_s, [](Stage& stage) { showList(stage)->outline->searchText.set(u"station"_s); }},
    {u"partner_list/outline/no_matches"_s, [](Stage& stage) { showList(stage)->outline->searchText.set(u"zebra"_s); }},
    {u"partner_list/outline/empty"_s, [](Stage& stage) { showList(stage, std::make_shared<SampleAccount>()); }},
    {u"partner_list/outline/flat"_s,
     [](Stage& stage) { showList(stage, SampleAccount::filled(), {.showsGroups = false}); }},
    {u"partner_list/outline/by_attribute"_s, showGroupedByAttribute},
    {u"partner_list/outline/awkward_names"_s, showAwkwardNames},
    {u"partner_list/menus/computer"_s, [](Stage& stage) { showContextMenu(stage, u"Workstation 2"_outside); }},
    {u"partner_list/menus/contact"_s, [](Stage& stage) { showContextMenu(stage, u"Ines Duarte"_outside); }},
    {u"partner_list/menus/add"_s, [](Stage& stage) { showList(stage)->addButton->popUp(); }},
    {u"partner_list/menus/console"_s, [](Stage& stage) { showList(stage)->consoleButton->popUp(); }},
};

} // namespace
} // namespace ol::sample
