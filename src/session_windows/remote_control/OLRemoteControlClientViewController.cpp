#include "session_windows/remote_control/OLRemoteControlClientViewController.h"

#include "core_ui/layout/Embedding.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "foundation/MainQueue.h"
#include "session_base/handlers/OLRemoteScreenSessionMessageHandler.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "session_windows/remote_control/PrintActionSheets.h"
#include "session_windows/remote_control/RemoteControlTexts.h"
#include "session_windows/remote_control/dashboard/OLDashboardViewController.h"
#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarController.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {
namespace {

using Self = OLRemoteControlClientViewController;

} // namespace

OLRemoteControlClientViewController::OLRemoteControlClientViewController(Dependencies screen,
                                                                         SessionDependencies session)
    : OLClientViewController(std::move(screen))
    , m_session(std::move(session))
{
}

OLRemoteControlClientViewController::~OLRemoteControlClientViewController()
{
    if (m_fileTransferUIController)
        m_fileTransferUIController->closeFileTransfer();
}

void OLRemoteControlClientViewController::didConstruct()
{
    OLClientViewController::didConstruct();
    m_remoteScreenSessionMessageHandler =
        make<OLRemoteScreenSessionMessageHandler>(m_session.messagesViewModel, messageBoxFactory(), this);
    if (m_session.remotePrintingViewModel && m_session.remotePrintingFactory)
        m_printActionSheets =
            make<PrintActionSheets>(m_session.remotePrintingViewModel, m_session.remotePrintingFactory, this);

    setHasToolbar(true);
    if (composition()) {
        followComposition();
        setToolbarController(make<OLRemoteControlToolbarController>(weakFrom(this), weakFrom(this), composition()));
    }
}

void OLRemoteControlClientViewController::followComposition()
{
    observe(this, &Self::title, [this](const QString& title) { composition()->title.set(title); });
    composition()->remoteMonitorViewModel->promptMultipleMonitorsBlockCallback =
        weakCallback(this, &Self::promptMultipleMonitors);

    if (const OLDashboardViewModel* dashboard = composition()->dashboardViewModel()) {
        observeChanges(this, dashboard->dashboardEnabled, [this](bool enabled) {
            if (!enabled && m_dashboardViewController && !m_dashboardViewController->hidden())
                m_dashboardViewController->hidden.set(true);
        });
    }
}

void OLRemoteControlClientViewController::updateToolbarControls()
{
    dispatchAsync(this, [this] {
        if (composition())
            composition()->controlsEnabled.set(composition()->controlsEnabled());
    });
}

void OLRemoteControlClientViewController::toolbarToggleDashboard()
{
    if (m_dashboardViewController)
        m_dashboardViewController->hidden.set(!m_dashboardViewController->hidden());
    else if (composition() && composition()->dashboardViewModel())
        addDashboard();
    makeFirstResponder(view());
}

void OLRemoteControlClientViewController::addDashboard()
{
    m_dashboardViewController = make<OLDashboardViewController>(composition()->dashboardViewModelComposition);
    m_dashboardViewController->closeSessionCallback = weakCallback(this, &Self::closeView);
    embedSubview(view(), m_dashboardViewController->view());
    observe(this, m_dashboardViewController->hidden, &Self::dashboardHiddenDidChange);
}

void OLRemoteControlClientViewController::dashboardHiddenDidChange(bool hidden)
{
    composition()->controlsEnabled.set(hidden);
    composition()->dashboardViewModel()->dashboardVisible.request(!hidden);
    clientView()->setVisible(hidden);
    if (hidden)
        dispatchAsync(this, [this] { makeFirstResponder(clientView()); });
    else
        makeFirstResponder(nullptr);
}

void OLRemoteControlClientViewController::makeFirstResponder(QWidget* widget)
{
    if (OLWindow* clientWindow = window())
        clientWindow->makeFirstResponder(widget);
}

void OLRemoteControlClientViewController::promptMultipleMonitors(const Callback<void(bool)>& completion)
{
    if (std::exchange(m_alreadyDisplayedMonitorInfoOnce, true))
        return;

    const auto box = messageBoxFactory()->newMessageBoxWithTitle(L10nGlobal::IDS_INFORMATION,
                                                                 L10nGlobal::IDS_MULTI_MONITOR_INFORMATION_TEXT);
    box->setAdditionalCheckButtonTitle(L10nGlobal::IDS_HOST_NODIALOG);
    box->setMessageBoxCallback(weakCallback(
        box.get(), [box = box.get(), completion](MessageBoxResult) { completion(box->additionalCheckButtonState()); }));
    m_monitorNote.show(box);
}

} // namespace ol
