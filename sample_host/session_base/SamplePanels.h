/*
 * Joins the view models of a sample session to the factories that build widget panels, and lets
 * several sessions use one panel. `SampleSharedPanel` keeps that panel between calls of `join`,
 * each of which makes its own factory for the session at hand.
 */
#pragma once

#include "sample_host/session_base/SampleSession.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_base/widget_panel/Widgets.h"

#include <memory>

namespace ol::sample {

/// Makes widget panels that show `session`.
inline std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl> widgetPanelFactory(SampleSession& session)
{
    return make<OLWidgetPanelWindowControllerFactoryImpl>(
        session.widgetPanelViewModelFactory(),
        OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(session.leaveSessionViewModelFactory(),
                                                                     messageBoxFactory()),
        make<OLWidgetAbstractViewControllerFactoryImpl>(session.widgetAbstractViewModelFactory(),
                                                        session.localCameraViewModelFactory()));
}

inline WidgetPanelOptions widgetPanelOptions()
{
    return {.defaultWidgetOrder = {OLWidgetIdentifier::sessionList},
            .messageBoxFactory = messageBoxFactory(),
            .accountPictureLoaderFactory = make<SampleAccountPictureLoaderFactory>()};
}

/// The host's part in sharing one panel among incoming sessions.
class SampleSharedPanel {
public:
    /// The panel is shown, and the session leaves it when it ends.
    std::shared_ptr<OLWidgetPanel> join(SampleSession& session)
    {
        // The factory lives only for this call. The two callbacks store and look up `m_panel`,
        // which is how a later session finds the panel that an earlier one created.
        OLWidgetPanelWindowControllerMultipleSessionFactoryImpl factory(
            widgetPanelFactory(session), [this](const auto& created) { m_panel = created; },
            [this] { return m_panel; });
        auto hold = factory.newWidgetPanelWithScalingMediator(widgetPanelOptions());
        // Held weakly, so the callback stored in the session does not keep the panel control
        // alive. The caller has to hold on to the returned pointer; once it is gone, leaving does
        // nothing here.
        session.didLeave = [weak = std::weak_ptr(hold)] {
            if (const auto left = weak.lock())
                left->closeControl();
        };
        hold->showWindow();
        return hold;
    }

private:
    std::shared_ptr<OLWidgetPanel> m_panel;
};

} // namespace ol::sample
