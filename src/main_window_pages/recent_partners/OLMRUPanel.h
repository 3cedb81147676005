#pragma once

#include "view_models/main_window_pages/remote_control/OLMRURemoteControlViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"

#include <memory>

class QWidget;

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLMouseDownComboBox;

/// A host posts this through `NotificationCenter` to close every panel of recent partners.
inline constexpr QStringView MainWindowMRUPopupShouldCloseNotification = u"MainWindowMRUPopupShouldCloseNotification";

/// The list of recent partners that drops from a page's identifier field.
class OLMRUPanel {
public:
    virtual ~OLMRUPanel() = default;

    virtual void initializeMRU() = 0;
    /// Closes the panel and lets go of the field. Releasing the panel does the same.
    virtual void cleanupMRU() = 0;

    /// Has the view model turn the field's text into what to connect to.
    virtual void connectionStringWithCallback(OLMRURemoteControlViewModel::ConnectionStringCallback callback,
                                              OLConnectionMode connectionMode) = 0;
};

class OLMRUPanelControllerFactory {
public:
    virtual ~OLMRUPanelControllerFactory() = default;

    /// `remoteControlView` is the page's view: the panel closes when that leaves the display.
    virtual std::shared_ptr<OLMRUPanel> newMRUPanelControllerWithMruComboBox(OLMouseDownComboBox* mruComboBox,
                                                                             QWidget* remoteControlView) = 0;
};

class OLMRUPanelControllerFactoryImpl final : public OLMRUPanelControllerFactory {
public:
    /// The view model must not be null.
    OLMRUPanelControllerFactoryImpl(std::shared_ptr<OLMRURemoteControlViewModel> viewModel,
                                    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                    std::shared_ptr<OLDiscoveryMediator> discoveryMediator);

    std::shared_ptr<OLMRUPanel> newMRUPanelControllerWithMruComboBox(OLMouseDownComboBox* mruComboBox,
                                                                     QWidget* remoteControlView) override;

private:
    const std::shared_ptr<OLMRURemoteControlViewModel> m_viewModel;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLDiscoveryMediator> m_discoveryMediator;
};

} // namespace ol
