#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLMenuItem.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "main_window_pages/partners/OLMainWindowCCDetailViewControllerFactory.h"
#include "main_window_pages/partners/PartnersPageTexts.h"
#include "partner_list/menus/PartnerMenuTexts.h"
#include "sample_host/partner_list/account/SampleTree.h"
#include "tests/main_window_pages/SinglePageTest.h"
#include "tests/support/Menus.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using testing::ElementsAre;

class PartnersPageTest : public SinglePageTest {
protected:
    PartnersPageTest()
    {
        OLMainWindowCCDetailViewModelComposition viewModel = pages->ccDetailViewModelComposition();
        mainTree = viewModel.plMainTreeViewModelFactory.newPLMainTreeViewModel();
        groupBy = viewModel.groupByAttributesViewModelFactory.newPLGroupByAttributesMenuViewModel();
        viewModel.plMainTreeViewModelFactory = {[this] { return mainTree; }};
        viewModel.groupByAttributesViewModelFactory = {[this] { return groupBy; }};
        show(OLMainWindowCCDetailViewControllerFactory({.viewModel = viewModel,
                                                        .messageBoxFactory = services.messageBoxFactory,
                                                        .plSelectionMediator = services.plSelectionMediator,
                                                        .discoveryMediator = services.discoveryMediator,
                                                        .plUtils = services.plUtils}));
        outline = find<QTreeView>(window);
    }

    sample::Entry selectPartner(const QString& name)
    {
        sample::Entry partner = pages->account->entryNamed(name);
        services.plSelectionMediator->selectPLItemWithIdentifier(partner->identifier);
        settle();
        return partner;
    }

    void doubleClickSelection()
    {
        doubleClickAt(outline->viewport(), outline->visualRect(outline->currentIndex()).center());
    }
    OLMenu* drop(const QString& button) { return dropMenu(find<OLPullDownButton>(window, button)); }

    std::shared_ptr<OLPLMainTreeViewModel> mainTree;
    std::shared_ptr<OLPLGroupByAttributesMenuViewModel> groupBy;
    QTreeView* outline = nullptr;
};

TEST_F(PartnersPageTest, OpensInTheSearchFieldAndNeedsAnAccount)
{
    EXPECT_EQ(window->focusWidget(), findField(window, IDS_SEARCH));
    typeInto(findField(window, IDS_SEARCH), u"Backup"_s);
    EXPECT_EQ(outline->model()->rowCount(), 1);

    pages->login->signOut();
    settle();
    EXPECT_TRUE(shows(window, IDS_TABPAGE_PLACEHOLDER_PARTNERLIST));
}

TEST_F(PartnersPageTest, TheDetailPaneFollowsTheSelectionAndSavesWhatWasTyped)
{
    const sample::Entry serviceCase = selectPartner(u"Paula Reyes"_s);
    typeInto(find<QPlainTextEdit>(window), u"Needs a new drum"_s);

    selectPartner(u"Backup"_s);
    EXPECT_EQ(serviceCase->description(), u"Needs a new drum"_s);
    EXPECT_FALSE(shows(window, u"Paula Reyes"_s));
    EXPECT_FALSE(shows(window, IDS_TABPAGE_PARTNERLIST_NO_SELECTION));

    mainTree->treeViewModel.set(std::make_shared<sample::SampleTreeViewModel<>>(pages->account));
    settle();
    EXPECT_TRUE(shows(window, IDS_TABPAGE_PARTNERLIST_NO_SELECTION));
}

TEST_F(PartnersPageTest, ANewTreeKeepsTheSelection)
{
    selectPartner(u"Servers"_s);
    mainTree->treeViewModel.set(std::make_shared<sample::SampleTreeViewModel<>>(pages->account));
    settle();
    EXPECT_EQ(outline->selectionModel()->selectedRows().value(0).data().toString(), u"Servers"_s);
}

TEST_F(PartnersPageTest, ADoubleActionConnectsToExactlyOnePartner)
{
    QStringList connected;
    pages->account->actionRequested.listen(
        window, [&](auto, const sample::Entry& entry, auto) { connected.append(entry->name()); });

    selectPartner(u"Backup"_s);
    doubleClickSelection();
    outline->selectAll();
    pressKey(outline, Qt::Key_Return);

    selectPartner(u"Mail relay"_s);
    {
        const NextBox failure;
        doubleClickSelection();
        EXPECT_EQ(failure.title, u"Mail relay is offline"_s);
    }
    EXPECT_THAT(connected, ElementsAre(u"Backup"_s));
}

TEST_F(PartnersPageTest, AsksAtWhichComputerAContactIsToBeReached)
{
    selectPartner(u"Ines Duarte"_s);
    bool wasAsked = false;
    whileBlocked([&] {
        wasAsked = Application::modalWindow() && shows(Application::modalWindow(), u"Ines Duarte"_s);
        Application::abortModal();
    });
    QTest::keyClick(outline, Qt::Key_Return);
    settle();
    EXPECT_TRUE(wasAsked);
}

TEST_F(PartnersPageTest, AddsToTheGroupOfTheSelectedPartner)
{
    selectPartner(u"Backup"_s);
    drop(IDS_ADD);
    chooseOpenMenuItem({IDS_PL_MENU_ADD_REMOTE_COMPUTER});
    settle();
    EXPECT_EQ(find<QComboBox>(Application::windows().last())->currentText(), u"Servers"_s);
}

TEST_F(PartnersPageTest, GroupsByAnAttribute)
{
    const QString ownGroups = IDS_GROUPBYATTRIBUTES_NOGROUPS;
    const auto tree = mainTree->treeViewModel();
    OLMenu* menu = drop(IDS_GROUPBYATTRIBUTES_MENU);
    EXPECT_THAT(menuTitles(*menu), ElementsAre(ownGroups, u"-"_s, u"Location"_s, u"Asset tag"_s));
    EXPECT_EQ(findMenuItem(*menu, {ownGroups})->state(), MenuItemState::On);
    chooseOpenMenuItem({u"Location"_s});
    EXPECT_EQ(tree->groupedByAttributeId(), tree->groupableAttributes().first().attributeId);

    tree->groupableAttributes.set({});
    menu = drop(IDS_GROUPBYATTRIBUTES_MENU);
    EXPECT_THAT(menuTitles(*menu), ElementsAre(ownGroups));
    EXPECT_EQ(findMenuItem(*menu, {ownGroups})->state(), MenuItemState::Off);
    chooseOpenMenuItem({ownGroups});
    EXPECT_FALSE(tree->groupedByAttributeId());

    mainTree->treeViewModel.set(nullptr);
    EXPECT_FALSE(drop(IDS_GROUPBYATTRIBUTES_MENU));
}

TEST_F(PartnersPageTest, WithoutAttributesOnlyAManagerIsOfferedToSetThemUp)
{
    pages->account->attributes.set({});
    OLMenu* menu = drop(IDS_GROUPBYATTRIBUTES_MENU);
    EXPECT_TRUE(shows(menu, IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_ADMIN_INFO));
    click(menu, IDS_GROUPBYATTRIBUTES_CONFIGURE);
    EXPECT_EQ(desktop->openedURLs.size(), 1);
    EXPECT_FALSE(openMenu());

    groupBy->isPartnerAttributesManager.set(false);
    EXPECT_THAT(visibleTexts(drop(IDS_GROUPBYATTRIBUTES_MENU)),
                ElementsAre(QString(IDS_NO_PARTNER_ATTRIBUTES_FOR_GROUPING_INFO)));
    removePage();
}

} // namespace
} // namespace ol::test
