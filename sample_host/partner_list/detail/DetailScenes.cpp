#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "foundation/Strings.h"
#include "partner_list/detail/OLPLDetailViewController.h"
#include "partner_list/detail/OLPartnerListPopoverManager.h"
#include "partner_list/detail/OLPartnerListServiceCaseViewController.h"
#include "partner_list/detail/headers/InPlaceEditor.h"
#include "sample_host/partner_list/detail/SampleItemDetails.h"
#include "sample_host/partner_list/detail/SampleTickora.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAccountPictures.h"

namespace ol::sample {

namespace {

using DataSource = std::shared_ptr<OLPartnerListPopoverDataSource>;

DataSource dataSourceFor(const QStringList& names, const DetailOptions& options = {.editSelectedItem = [] {}})
{
    const auto account = SampleAccount::filled();
    QList<Entry> entries;
    for (const QString& name : names)
        entries.append(account->entryNamed(name));
    return itemDataSource(account, entries, options);
}

QWidget* showPane(Stage& stage, const DataSource& dataSource)
{
    const auto pane = make<OLPLDetailViewController>(dataSource, std::make_shared<SampleAccountPictureLoaderFactory>(),
                                                     nullptr, plUtils());
    stage.show(pane, {480, 600});
    stage.settle();
    return pane->view();
}

std::function<void(Stage&)> pane(const QStringList& names)
{
    return [names](Stage& stage) { showPane(stage, dataSourceFor(names)); };
}

std::function<void(Stage&)> popover(const QString& name)
{
    return [name](Stage& stage) {
        QPushButton* anchor = ui::button(name);
        stage.show(ui::Page{ui::centered(anchor), ui::stretch}, {540, 460});
        stage.settle();

        const auto manager = stage.make<OLPartnerListPopoverManagerImpl>(
            true, OLPLPopoverViewModelFactory(), OLPLPopoverMenuViewModelFactory(),
            std::make_shared<SampleAccountPictureLoaderFactory>(), plUtils());
        QObject::connect(anchor, &QPushButton::clicked, manager.get(), [manager = manager.get(), name, anchor] {
            manager->showPopoverWithDataSource(dataSourceFor({name}), {}, anchor, Qt::BottomEdge);
        });
        anchor->click();
    };
}

void showConnecting(Stage& stage)
{
    const auto dataSource = dataSourceFor({u"Reception PC"_outside}, {.managesAttributes = false});
    dataSource->connectionStateViewModel()->hide.set(false);
    showPane(stage, dataSource);
}

void showNothingSetUp(Stage& stage)
{
    const auto account = SampleAccount::filled();
    account->attributes.set({});
    const Entry computer = account->entryNamed(u"Mail relay"_outside);
    computer->name.set(u"<b>Mail & spam relay</b> in the basement of the old building"_s);
    showPane(stage, itemDataSource(account, {computer}, {.hasTickora = false}));
}

void showEditing(Stage& stage)
{
    Q_EMIT showPane(stage, dataSourceFor({u"Harbour Bakery"_outside}))->findChild<InPlaceEditor*>()->editRequested();
}

void showToolsMenu(Stage& stage)
{
    showPane(stage, dataSourceFor({u"Build server"_outside}))->findChild<OLPullDownButton*>()->popUp();
}

void showNewServiceCase(Stage& stage)
{
    stage.show(make<OLViewContainerWindowController>(make<OLPartnerListServiceCaseViewController>(nullptr)));
}

void showNewTicket(Stage& stage)
{
    stage.show(tickoraViewModel(SampleAccount::filled()->entryNamed(u"Backup"_outside), true)
                   ->newCreateTicketWindowController());
}

std::function<void(Stage&)> tickets(const QString& name)
{
    return [name](Stage& stage) {
        stage.show(tickoraViewModel(SampleAccount::filled()->entryNamed(name), true)->newShowAllWindowController());
    };
}

const Scenes scenes{
    {u"partner_list/detail/computer"_s, pane({u"Workstation 2"_outside})},
    {u"partner_list/detail/computer_offline"_s, pane({u"Workstation 10"_outside})},
    {u"partner_list/detail/connecting"_s, showConnecting},
    {u"partner_list/detail/nothing_set_up"_s, showNothingSetUp},
    {u"partner_list/detail/tools_menu"_s, showToolsMenu},
    {u"partner_list/detail/contact"_s, pane({u"Ines Duarte"_outside})},
    {u"partner_list/detail/service_case"_s, pane({u"Paula Reyes"_outside})},
    {u"partner_list/detail/service_case_editing"_s, showEditing},
    {u"partner_list/detail/group"_s, pane({u"Front office"_outside})},
    {u"partner_list/detail/invitation"_s, pane({u"lena.fischer@example.org"_s})},
    {u"partner_list/detail/several"_s, pane({u"Backup"_outside, u"Mail relay"_outside, u"Wen Zhao"_outside})},
    {u"partner_list/detail/new_service_case"_s, showNewServiceCase},
    {u"partner_list/detail/new_ticket"_s, showNewTicket},
    {u"partner_list/detail/tickets"_s, tickets(u"Backup"_outside)},
    {u"partner_list/detail/no_tickets"_s, tickets(u"Reception PC"_outside)},
    {u"partner_list/popover/computer"_s, popover(u"Workstation 2"_outside)},
    {u"partner_list/popover/contact"_s, popover(u"Tomas Lind"_outside)},
    {u"partner_list/popover/service_case"_s, popover(u"Harbour Bakery"_outside)},
    {u"partner_list/popover/offline"_s, popover(u"Yusuf Demir"_outside)},
};

} // namespace

} // namespace ol::sample
