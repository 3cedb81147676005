#pragma once

#include "view_models/session_base/OLUISessionState.h"

#include <memory>

namespace ol {

/// The layout of a widget panel at one moment. A host can keep it, or fill one itself, for a later session.
class OLRemoteControlUISessionStateImpl : public OLUISessionState {
public:
    /// Empty for a null panel.
    static std::shared_ptr<OLRemoteControlUISessionStateImpl> snapshotOf(const OLUISessionState* panel)
    {
        auto state = std::make_shared<OLRemoteControlUISessionStateImpl>();
        if (panel) {
            state->setWidgetOrder(panel->widgetOrder());
            state->setCollapsedWidgets(panel->collapsedWidgets());
            state->setExpandedWidgets(panel->expandedWidgets());
        }
        return state;
    }

    QList<OLWidgetIdentifier> widgetOrder() const override { return m_widgetOrder; }
    QSet<OLWidgetIdentifier> expandedWidgets() const override { return m_expandedWidgets; }
    QSet<OLWidgetIdentifier> collapsedWidgets() const override { return m_collapsedWidgets; }

    void setWidgetOrder(const QList<OLWidgetIdentifier>& order) { m_widgetOrder = order; }
    void setExpandedWidgets(const QSet<OLWidgetIdentifier>& widgets) { m_expandedWidgets = widgets; }
    void setCollapsedWidgets(const QSet<OLWidgetIdentifier>& widgets) { m_collapsedWidgets = widgets; }

private:
    QList<OLWidgetIdentifier> m_widgetOrder;
    QSet<OLWidgetIdentifier> m_expandedWidgets;
    QSet<OLWidgetIdentifier> m_collapsedWidgets;
};

} // namespace ol
