#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "foundation/ObservableList.h"
#include "session_base/widget_panel/OLWidgetPanel.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace ol {

class OLLeaveSessionController;

/// The window behind `OLWidgetPanel`. It is open for as long as it has a session, and the user cannot put it away:
/// its close box is the same as Leave. As an `OLWidgetPanel` it is no session's hold.
class WidgetPanelWindowController : public OLWindowController, public OLWidgetPanel {
public:
    /// What one session brings to the panel. Each may be null.
    struct Session {
        std::shared_ptr<OLWidgetPanelViewModel> viewModel;
        std::shared_ptr<OLLeaveSessionController> leaveSessionController;
        QHash<OLWidgetIdentifier, std::shared_ptr<OLViewController>> widgets;
    };

    explicit WidgetPanelWindowController(WidgetPanelOptions options);
    ~WidgetPanelWindowController() override;

    static QList<OLWidgetIdentifier> knownWidgets();

    void addSession(const std::shared_ptr<Session>& session);
    void removeSession(const std::shared_ptr<Session>& session);
    bool hasSessions() const { return !m_sessions.isEmpty(); }

    void showWindow() override;
    /// Closes the window only if no session is left.
    void closeControl() override;
    OLWindow* window() override { return OLWindowController::window(); }

    QList<OLWidgetIdentifier> widgetOrder() const override { return m_order; }
    QSet<OLWidgetIdentifier> collapsedWidgets() const override { return m_collapsed(); }
    QSet<OLWidgetIdentifier> expandedWidgets() const override;

protected:
    OLWindow* createWindow() override;
    QWidget* loadWindow() override;
    void windowDidMiniaturize() override;
    void closeForUser() override { leave(); }
    void windowWillClose() override { stopExcludingFromGrab(); }

private:
    void addCard(const OLWidgetIdentifier& identifier);
    QString titleOf(const OLWidgetIdentifier& identifier) const;
    void setCollapsed(const OLWidgetIdentifier& identifier, bool collapsed);
    void leave();
    void stopExcludingFromGrab();

    const WidgetPanelOptions m_options;
    ObservableList<std::shared_ptr<Session>> m_sessions;
    /// Also holds the saved widgets that no session here has, so that a later session finds them in their place.
    QList<OLWidgetIdentifier> m_order;
    Observable<QSet<OLWidgetIdentifier>> m_collapsed;
    QHash<OLWidgetIdentifier, QWidget*> m_cardBodies;
    QWidget* m_cards = nullptr;
    std::optional<int> m_excludedWindowNumber;
};

} // namespace ol
