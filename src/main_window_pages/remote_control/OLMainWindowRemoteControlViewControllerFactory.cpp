#include "main_window_pages/remote_control/OLMainWindowRemoteControlViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "main_window_pages/StatusPage.h"
#include "main_window_pages/recent_partners/OLMRUPanel.h"
#include "main_window_pages/remote_control/OLMainWindowRemoteControlView.h"
#include "main_window_pages/this_computer/ThisComputerViewController.h"
#include "partner_list/dialogs/OLPLPropertiesViewController.h"

namespace ol {

namespace {

using Inputs = OLMainWindowRemoteControlViewControllerFactory::Inputs;

class OLMainWindowRemoteControlViewController final : public StatusPage {
public:
    OLMainWindowRemoteControlViewController(Inputs inputs, std::shared_ptr<ThisComputerViewController> thisComputer,
                                            std::shared_ptr<OLMainWindowRCOutgoingViewModel> rcOutgoingViewModel,
                                            std::shared_ptr<OLMRURemoteControlViewModel> mruRemoteControlViewModel)
        : StatusPage({.title = L10nGlobal::IDS_BUDDY_REMOTE_CONTROL,
                      .identifier = OLMainWindowTabIdentifierRemoteControl,
                      .sortOrder = 200,
                      .image = icon(u"remotecontrol_24"_s)},
                     inputs.mainWindowStatusViewControllerFactory)
        , m_inputs(std::move(inputs))
        , m_thisComputer(std::move(thisComputer))
        , m_outgoing(std::move(rcOutgoingViewModel))
        , m_recentPartners(std::move(mruRemoteControlViewModel))
    {
    }

    ~OLMainWindowRemoteControlViewController() override
    {
        if (m_mruPanelController)
            m_mruPanelController->cleanupMRU();
    }

private:
    QWidget* loadContent() override
    {
        m_view = std::make_unique<ui::OLMainWindowRemoteControlView>();
        return ui::sideBySide(m_thisComputer->view(), m_view->root);
    }

    void viewDidLoad() override
    {
        OLMRUPanelControllerFactoryImpl panelFactory(m_recentPartners, m_inputs.accountPictureLoaderFactory,
                                                     m_inputs.discoveryMediator);
        m_mruPanelController = panelFactory.newMRUPanelControllerWithMruComboBox(m_view->idComboBox, view());
        m_mruPanelController->initializeMRU();

        auto& outgoing = *m_outgoing;
        bindEnabled(m_view->idComboBox, outgoing.rcOutgoingConnectionControlsEnabled);
        onReturn(m_view->idComboBox->lineEdit(), [this] {
            if (canStartConnection(*m_outgoing))
                toggleConnect();
        });
        bindConnectionMode(*this, m_view->mode, outgoing);

        bindConnectButton(*this, m_view->connectButton, m_view->progress, outgoing);
        onClick(m_view->connectButton, [this] { toggleConnect(); });

        bindVisible(m_view->addPartnerButton,
                    [this] { return m_recentPartners->addPartnerVisible() && !m_outgoing->connectingRemoteControl(); });
        onClick(m_view->addPartnerButton, [this] { addPartner(); });
    }

    void toggleConnect()
    {
        if (m_outgoing->connectingRemoteControl()) {
            m_outgoing->abortOutgoingConnection();
            return;
        }
        m_mruPanelController->connectionStringWithCallback(
            weakCallback(this, [this](const QString& identifier) { connectTo(identifier); }),
            m_outgoing->connectionMode());
    }

    void connectTo(const QString& identifier)
    {
        switch (m_outgoing->connectionMode()) {
        case OLConnectionMode::RemoteControl:
            m_outgoing->connectRemoteControlWithId(identifier, errorSheetCompletion(), OLConnectionInitiator::Page);
            break;
        case OLConnectionMode::FileTransfer:
            m_outgoing->connectFileTransferWithId(identifier, errorSheetCompletion(), OLConnectionInitiator::Page);
            break;
        }
    }

    void addPartner()
    {
        const quint64 identifier = m_recentPartners->addPartnerKestridId();
        if (identifier == 0)
            return;

        const auto properties =
            m_inputs.viewModel.propertiesViewModelFactory.newPLPropertiesViewModelWithSelectedGroupId(std::nullopt);
        if (!properties)
            return;
        properties->kestridID.request(QString::number(identifier));

        const auto editor =
            OLPLPropertiesViewController::create(properties, m_inputs.messageBoxFactory, m_inputs.plSelectionMediator);
        if (!editor)
            return;
        editor->propertiesDidCommitChangesCallback =
            weakCallback(this, [this] { m_recentPartners->updateAddPartnerVisibility(); });
        OLViewContainerWindowController::show(editor);
    }

    const Inputs m_inputs;
    const std::shared_ptr<ThisComputerViewController> m_thisComputer;
    const std::shared_ptr<OLMainWindowRCOutgoingViewModel> m_outgoing;
    const std::shared_ptr<OLMRURemoteControlViewModel> m_recentPartners;
    std::unique_ptr<ui::OLMainWindowRemoteControlView> m_view;
    std::shared_ptr<OLMRUPanel> m_mruPanelController;
};

} // namespace

OLMainWindowRemoteControlViewControllerFactory::OLMainWindowRemoteControlViewControllerFactory(Inputs inputs)
    : m_inputs(std::move(inputs))
{
}

std::shared_ptr<OLSidebarItem> OLMainWindowRemoteControlViewControllerFactory::newSidebarItemViewController()
{
    const auto& factories = m_inputs.viewModel;
    const auto recentPartners =
        factories.mruRemoteControlViewModelFactory.newMRURemoteControlViewModelWithDiscoveryItemName(
            L10nGlobal::IDS_MRU_NEARBY);
    const auto incoming = factories.rcIncomingViewModelFactory.newMainWindowRCIncomingViewModel();
    const auto outgoing = factories.rcOutgoingViewModelFactory.newMainWindowRCOutgoingViewModel();
    const auto unattended = factories.unattendedAccessViewModelFactory.newMainWindowUnattendedAccessViewModel();
    if (!recentPartners || !incoming || !outgoing || !unattended)
        return nullptr;

    return make<OLMainWindowRemoteControlViewController>(
        m_inputs, make<ThisComputerViewController>(incoming, unattended), outgoing, recentPartners);
}

} // namespace ol
