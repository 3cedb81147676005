/*
 * Gives each session its own hold on a panel window that several sessions can share. Creating and
 * joining both end in addSessionTo, which collects the session's view model, leave controller and
 * widgets and wraps them in a PanelHold. The hold registers the session when it is constructed and
 * removes it in closeControl, or at the latest in its destructor. The factory for multiple
 * sessions tries to join first and reports a panel to its host only when it had to create one.
 */
#include "session_base/widget_panel/OLWidgetPanel.h"

#include "session_base/OLLeaveSessionController.h"
#include "session_base/widget_panel/WidgetPanelWindowController.h"
#include "session_base/widget_panel/Widgets.h"

namespace ol {

namespace {

// Stands for one session's membership. A copy would remove the same session when it is destroyed,
// while the other hold still counts on it, so copying and moving are disabled.
class PanelHold : public OLWidgetPanel {
public:
    PanelHold(std::shared_ptr<WidgetPanelWindowController> controller,
              std::shared_ptr<WidgetPanelWindowController::Session> session)
        : m_controller(std::move(controller))
        , m_session(std::move(session))
    {
        m_controller->addSession(m_session);
    }

    // After closeControl the session is null here, and removeSession returns early because it
    // finds no such entry.
    ~PanelHold() override { m_controller->removeSession(m_session); }
    Q_DISABLE_COPY_MOVE(PanelHold)

    const std::shared_ptr<WidgetPanelWindowController>& controller() const { return m_controller; }

    void showWindow() override { m_controller->showWindow(); }
    // The member is emptied before removeSession runs, so a repeated or nested call passes null.
    // The temporary keeps the session alive until the removal is done.
    void closeControl() override { m_controller->removeSession(std::exchange(m_session, nullptr)); }
    OLWindow* window() override { return m_controller->window(); }
    QList<OLWidgetIdentifier> widgetOrder() const override { return m_controller->widgetOrder(); }
    QSet<OLWidgetIdentifier> collapsedWidgets() const override { return m_controller->collapsedWidgets(); }
    QSet<OLWidgetIdentifier> expandedWidgets() const override { return m_controller->expandedWidgets(); }

private:
    // Held even after closeControl, which is why the layout can still be read then.
    const std::shared_ptr<WidgetPanelWindowController> m_controller;
    std::shared_ptr<WidgetPanelWindowController::Session> m_session;
};

// A panel may be a session's hold or the bare controller that createdPanelCallback hands out, so
// both are tried. A null panel fails both casts and gives null.
std::shared_ptr<WidgetPanelWindowController> controllerBehind(OLWidgetPanel* panel)
{
    if (const auto* hold = dynamic_cast<PanelHold*>(panel))
        return hold->controller();
    auto* controller = dynamic_cast<WidgetPanelWindowController*>(panel);
    return controller ? sharedFrom(controller) : nullptr;
}

} // namespace

OLWidgetPanelWindowControllerFactoryImpl::OLWidgetPanelWindowControllerFactoryImpl(
    OLWidgetPanelViewModelFactory viewModelFactory,
    std::shared_ptr<OLLeaveSessionControllerFactory> leaveSessionControllerFactory,
    std::shared_ptr<OLWidgetAbstractViewControllerFactory> widgetFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_leaveSessionControllerFactory(std::move(leaveSessionControllerFactory))
    , m_widgetFactory(std::move(widgetFactory))
{
}

std::shared_ptr<OLWidgetPanel>
OLWidgetPanelWindowControllerFactoryImpl::newWidgetPanelWithScalingMediator(const WidgetPanelOptions& options)
{
    return addSessionTo(make<WidgetPanelWindowController>(options), options);
}

std::shared_ptr<OLWidgetPanel>
OLWidgetPanelWindowControllerFactoryImpl::joinWidgetPanel(OLWidgetPanel* panel, const WidgetPanelOptions& options)
{
    const auto controller = controllerBehind(panel);
    // The host may still keep a controller whose last session has gone. Null then makes the caller
    // create a new panel.
    return controller && controller->hasSessions() ? addSessionTo(controller, options) : nullptr;
}

std::shared_ptr<OLWidgetPanel>
OLWidgetPanelWindowControllerFactoryImpl::addSessionTo(const std::shared_ptr<WidgetPanelWindowController>& controller,
                                                       const WidgetPanelOptions& options)
{
    auto session = std::make_shared<WidgetPanelWindowController::Session>();
    session->viewModel = m_viewModelFactory.newWidgetPanelViewModel();
    if (m_leaveSessionControllerFactory)
        session->leaveSessionController = m_leaveSessionControllerFactory->newLeaveSessionController();
    // A widget that the factory does not yield gets no entry, and cards are shown according to
    // these entries. For a joining session, the options matter only here: the window keeps the
    // ones it was created with.
    for (const OLWidgetIdentifier& identifier : WidgetPanelWindowController::knownWidgets()) {
        if (const auto widget =
                m_widgetFactory ? m_widgetFactory->newWidgetViewController(identifier, options) : nullptr)
            session->widgets.insert(identifier, widget);
    }
    return std::make_shared<PanelHold>(controller, std::move(session));
}

OLWidgetPanelWindowControllerMultipleSessionFactoryImpl::OLWidgetPanelWindowControllerMultipleSessionFactoryImpl(
    std::shared_ptr<OLWidgetPanelWindowControllerFactoryImpl> widgetPanelFactory,
    CreatedPanelCallback createdPanelCallback, GetSharedPanelCallback getSharedPanelCallback)
    : m_widgetPanelFactory(std::move(widgetPanelFactory))
    , m_createdPanelCallback(std::move(createdPanelCallback))
    , m_getSharedPanelCallback(std::move(getSharedPanelCallback))
{
}

std::shared_ptr<OLWidgetPanel>
OLWidgetPanelWindowControllerMultipleSessionFactoryImpl::newWidgetPanelWithScalingMediator(
    const WidgetPanelOptions& options)
{
    // The pointer that the callback returns lives until the end of this whole condition, so the
    // raw pointer stays valid throughout the join.
    if (auto joined = m_widgetPanelFactory->joinWidgetPanel(m_getSharedPanelCallback().get(), options))
        return joined;

    auto created = m_widgetPanelFactory->newWidgetPanelWithScalingMediator(options);
    // The session has been added by now, so a join that starts from within the callback already
    // finds the panel in use.
    m_createdPanelCallback(controllerBehind(created.get()));
    return created;
}

} // namespace ol
