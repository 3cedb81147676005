#include "main_window_pages/remote_access/OLMainWindowRemoteAccessViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/OLWindow.h"
#include "main_window_pages/StatusPage.h"
#include "main_window_pages/remote_access/OLMainWindowRemoteAccessView.h"
#include "main_window_pages/remote_access/OLRemoteAccessSelectWindowController.h"
#include "main_window_pages/this_computer/ThisComputerViewController.h"

#include <algorithm>

namespace ol {

namespace {

using Inputs = OLMainWindowRemoteAccessViewControllerFactory::Inputs;
using Computer = std::shared_ptr<OLRemoteAccessItemViewModel>;

constexpr int RowHeight = 26;
constexpr int RowGap = 2;
constexpr int FewestRows = 3;
constexpr int MostRows = 6;

QString nameOf(const Computer& computer)
{
    return computer->name();
}

QIcon iconOf(const Computer& computer)
{
    return icon(computer->isOnline() ? u"items/computers/online"_s : u"items/computers/offline"_s);
}

class OLMainWindowRemoteAccessViewController final : public StatusPage {
public:
    OLMainWindowRemoteAccessViewController(const Inputs& inputs,
                                           std::shared_ptr<ThisComputerViewController> thisComputer,
                                           std::shared_ptr<OLMainWindowRAOutgoingViewModel> raOutgoingViewModel)
        : StatusPage({.title = L10nGlobal::IDS_LICENSE_REMOTE_ACCESS,
                      .identifier = OLMainWindowTabIdentifierRemoteAccess,
                      .sortOrder = 210,
                      .image = icon(u"remoteaccess_24"_s)},
                     inputs.mainWindowStatusViewControllerFactory)
        , m_selectWindowControllerFactory{inputs.viewModel.plSelectViewModelFactory,
                                          inputs.viewModel.plPropertiesViewModelFactory,
                                          inputs.accountPictureLoaderFactory}
        , m_thisComputer(std::move(thisComputer))
        , m_outgoing(std::move(raOutgoingViewModel))
    {
    }

private:
    QWidget* loadContent() override
    {
        m_view = std::make_unique<ui::OLMainWindowRemoteAccessView>();
        return ui::sideBySide(m_thisComputer->view(), m_view->root);
    }

    void viewDidLoad() override
    {
        bindComputerList();

        auto& outgoing = *m_outgoing;
        bindConnectionMode(*this, m_view->mode, outgoing);

        bindConnectButton(*this, m_view->connectButton, m_view->progress, outgoing,
                          [this] { return m_computers.hasSelection(); });
        onClick(m_view->connectButton, [this] { toggleConnect(); });

        bindHidden(m_view->addComputerButton, outgoing.connectingRemoteControl);
        onClick(m_view->addComputerButton, [this] { addComputer(); });
    }

    void bindComputerList()
    {
        m_computers.setIdentity([](const Computer& computer) { return computer->endpointId; });
        m_computers.setOrder({compareBy(nameOf)});
        m_computers.bindContent(m_outgoing->endpoints);
        m_computers.followItems();

        OLTableView* table = m_view->tableView;
        table->setListModel(&m_computers);
        table->setRowHeight(RowHeight);
        const auto listHeight = [this] {
            const int rows = std::clamp(m_computers.count(), FewestRows, MostRows);
            return rows * RowHeight + (rows + 1) * RowGap;
        };
        bind(table, listHeight, &QWidget::setFixedHeight);
        bindEnabled(table, m_outgoing->rcOutgoingConnectionControlsEnabled);

        table->doubleAction = weakCallback(
            this, [this](int row) { connectTo(m_computers.itemAt(row), OLConnectionMode::RemoteControl); });
        const auto clickedComputer = [this, table] { return m_computers.itemAt(table->clickedRow()); };
        table->setContextMenu(makeMenu(
            this,
            {{
                .title = L10nGlobal::IDS_FTRANS,
                .enabled = m_outgoing->fileTransferEnabled,
                .hidden = [clickedComputer] { return !clickedComputer(); },
                .action = [this, clickedComputer] { connectTo(clickedComputer(), OLConnectionMode::FileTransfer); },
            }}));
    }

    void toggleConnect()
    {
        if (m_outgoing->connectingRemoteControl())
            m_outgoing->abortOutgoingConnection();
        else
            connectTo(m_computers.selectedItem(), m_outgoing->connectionMode());
    }

    void connectTo(const std::optional<Computer>& computer, OLConnectionMode mode)
    {
        if (computer && mode == OLConnectionMode::RemoteControl)
            (*computer)->connectRemoteControlWithCompletionHandler(errorSheetCompletion());
        else if (computer && mode == OLConnectionMode::FileTransfer)
            (*computer)->connectFileTransferWithCompletionHandler(errorSheetCompletion());
    }

    void addComputer()
    {
        OLWindow* host = window();
        if (!host)
            return;

        const auto dialog = m_selectWindowControllerFactory.newSelectWindowController();
        host->olBeginSheet(dialog, weakCallback(this, [this, dialog](DialogResult result) {
                               if (result == DialogResult::OK)
                                   activate(*dialog);
                           }));
    }

    void activate(const OLRemoteAccessSelection& selection)
    {
        if (selection.selectionType() == OLRemoteAccessSelectionType::addFromPartnerList) {
            if (const auto item = selection.selectedPartnerListItem())
                m_outgoing->activateComputerFromPartnerlist(item, errorSheetCompletion());
        } else if (const auto& computer = selection.selectedComputer(); computer && !computer->identifier.isEmpty()) {
            m_outgoing->activateNewComputer(computer->identifier, computer->alias, errorSheetCompletion());
        }
    }

    const OLRemoteAccessSelectWindowControllerFactoryImpl m_selectWindowControllerFactory;
    const std::shared_ptr<ThisComputerViewController> m_thisComputer;
    const std::shared_ptr<OLMainWindowRAOutgoingViewModel> m_outgoing;
    ListModel<Computer> m_computers{{{.text = nameOf, .icon = iconOf}}};
    std::unique_ptr<ui::OLMainWindowRemoteAccessView> m_view;
};

} // namespace

OLMainWindowRemoteAccessViewControllerFactory::OLMainWindowRemoteAccessViewControllerFactory(Inputs inputs)
    : m_inputs(std::move(inputs))
{
}

std::shared_ptr<OLSidebarItem> OLMainWindowRemoteAccessViewControllerFactory::newSidebarItemViewController()
{
    const auto& factories = m_inputs.viewModel;
    const auto incoming = factories.rcIncomingViewModelFactory.newMainWindowRCIncomingViewModel();
    const auto unattended = factories.unattendedAccessViewModelFactory.newMainWindowUnattendedAccessViewModel();
    const auto outgoing = factories.raOutgoingViewModelFactory.newMainWindowRAOutgoingViewModel();
    if (!incoming || !unattended || !outgoing)
        return nullptr;

    return make<OLMainWindowRemoteAccessViewController>(
        m_inputs, make<ThisComputerViewController>(incoming, unattended), outgoing);
}

} // namespace ol
