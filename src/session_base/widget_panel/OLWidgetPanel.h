#pragma once

#include "core_ui/theme/Roles.h"
#include "foundation/Callback.h"
#include "view_models/session_base/OLUISessionState.h"
#include "view_models/session_base/OLWidgetPanelViewModel.h"

#include <QString>

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLClientSessionScalingMediator;
class OLGrabbing;
class OLLeaveSessionControllerFactory;
class OLMessageBoxFactory;
class OLPreferencesMediator;
class OLWidgetAbstractViewControllerFactory;
class OLWindow;
class WidgetPanelWindowController;

/// The strip at the right edge of a screen that a shown panel takes, with a gap on either side of it. The windows of
/// a session leave it free where they can.
inline constexpr int widgetPanelRoom = Metric::WidgetPanelWidth + 2 * Gap::Large;

/// A session's hold on a widget panel: who is connected, the session's widgets and a way to leave.
/// The window closes when the last of its sessions has called `closeControl` or has let its hold go.
class OLWidgetPanel : public OLUISessionState {
public:
    virtual void showWindow() = 0;
    /// Takes this session out of the panel. It can be repeated, and the layout can still be read afterwards.
    virtual void closeControl() = 0;
    virtual OLWindow* window() = 0;
};

/// What a new panel is made with. Each pointer may be null.
struct WidgetPanelOptions {
    /// With one, the panel has a widget for the scaling of the session's screens.
    std::shared_ptr<OLClientSessionScalingMediator> scalingMediator;
    /// Its order comes first, then the default order, then any other widget that the session has.
    std::shared_ptr<OLUISessionState> uiSessionState;
    QList<OLWidgetIdentifier> defaultWidgetOrder;
    std::shared_ptr<OLGrabbing> grabbingConfiguration;
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    std::shared_ptr<OLPreferencesMediator> preferencesMediator;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
    QString sessionListTitle;
    /// Keeps the panel out of the picture that a partner gets.
    bool excludePanelFromGrab = false;
};

class OLWidgetPanelWindowControllerFactory {
public:
    virtual ~OLWidgetPanelWindowControllerFactory() = default;

    /// The panel is not shown yet.
    virtual std::shared_ptr<OLWidgetPanel> newWidgetPanelWithScalingMediator(const WidgetPanelOptions& options) = 0;
};

/// Gives a session a panel of its own.
class OLWidgetPanelWindowControllerFactoryImpl : public OLWidgetPanelWindowControllerFactory {
public:
    /// The panel does not depend on any of the three yielding something.
    OLWidgetPanelWindowControllerFactoryImpl(
        OLWidgetPanelViewModelFactory viewModelFactory,
        std::shared_ptr<OLLeaveSessionControllerFactory> leaveSessionControllerFactory,
        std::shared_ptr<OLWidgetAbstractViewControllerFactory> widgetFactory);

    std::shared_ptr<OLWidgetPanel> newWidgetPanelWithScalingMediator(const WidgetPanelOptions& options) override;
    /// Adds the session to the window behind `panel`. Null if there is none, or its last session has ended.
    std::shared_ptr<OLWidgetPanel> joinWidgetPanel(OLWidgetPanel* panel, const WidgetPanelOptions& options);

private:
    std::shared_ptr<OLWidgetPanel> addSessionTo(const std::shared_ptr<WidgetPanelWindowController>& controller,
                                                const WidgetPanelOptions& options);

    const OLWidgetPanelViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLLeaveSessionControllerFactory> m_leaveSessionControllerFactory;
    const std::shared_ptr<OLWidgetAbstractViewControllerFactory> m_widgetFactory;
};

/// Lets incoming sessions share one panel.
///
/// The host keeps the panel that `createdPanelCallback` gives it, strongly or weakly, and answers
/// `getSharedPanelCallback` with it. That is no session's hold: it never keeps the window open.
class OLWidgetPanelWindowControllerMultipleSessionFactoryImpl : public OLWidgetPanelWindowControllerFactory {
public:
    using CreatedPanelCallback = Callback<void(const std::shared_ptr<OLWidgetPanel>&)>;
    using GetSharedPanelCallback = Callback<std::shared_ptr<OLWidgetPanel>()>;

    OLWidgetPanelWindowControllerMultipleSessionFactoryImpl(
        std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl> widgetPanelFactory,
        CreatedPanelCallback createdPanelCallback, GetSharedPanelCallback getSharedPanelCallback);

    std::shared_ptr<OLWidgetPanel> newWidgetPanelWithScalingMediator(const WidgetPanelOptions& options) override;

private:
    const std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl> m_widgetPanelFactory;
    const CreatedPanelCallback m_createdPanelCallback;
    const GetSharedPanelCallback m_getSharedPanelCallback;
};

} // namespace ol
