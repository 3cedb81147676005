#pragma once

#include "session_base/widget_panel/OLWidgetPanel.h"
#include "view_models/session_base/OLWidgetPanelViewModel.h"

#include <memory>

namespace ol {

class OLViewController;

/// Makes what the widgets of one session show.
class OLWidgetAbstractViewControllerFactory {
public:
    virtual ~OLWidgetAbstractViewControllerFactory() = default;

    /// Null for a widget that the session does not have.
    virtual std::shared_ptr<OLViewController> newWidgetViewController(const OLWidgetIdentifier& identifier,
                                                                      const WidgetPanelOptions& options) = 0;
};

class OLWidgetAbstractViewControllerFactoryImpl : public OLWidgetAbstractViewControllerFactory {
public:
    explicit OLWidgetAbstractViewControllerFactoryImpl(OLWidgetAbstractViewModelFactory viewModelFactory,
                                                       OLLocalCameraViewModelFactory localCameraViewModelFactory = {});

    std::shared_ptr<OLViewController> newWidgetViewController(const OLWidgetIdentifier& identifier,
                                                              const WidgetPanelOptions& options) override;

private:
    const OLWidgetAbstractViewModelFactory m_viewModelFactory;
    const OLLocalCameraViewModelFactory m_localCameraViewModelFactory;
};

} // namespace ol
