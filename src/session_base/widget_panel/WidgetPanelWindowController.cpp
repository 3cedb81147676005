/*
 * Runs one panel window for any number of sessions, with a collapsible card for each kind of
 * widget and the sessions' views of that kind together in the card's body. Visibility, arrows and
 * the Leave button are bound to the observable session list and collapsed set, so changing those
 * is enough to update the window. addSession loads the window before it places views, and
 * removeSession takes them out and closes the window after the last session. The Leave button and
 * the close box both end in leave, which asks the sessions to end and does not close the window
 * itself.
 */
#include "session_base/widget_panel/WidgetPanelWindowController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "foundation/MainQueue.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_base/SessionBaseTexts.h"
#include "ui_base/OLPreferencesMediator.h"
#include "view_models/ui_base/OLGrabbing.h"

#include <QScreen>

#include <algorithm>

namespace ol {

using namespace L10nGlobal;

namespace ui {
namespace {

// Members are initialised in the order of their declaration, so root has to stay last: it lays out
// the widgets made above it.
struct WidgetPanelWindow {
    QToolButton* preferencesButton = iconButton(u"settings"_s, IDS_PREFERENCES);
    QPushButton* leaveButton = destructiveButton();
    QWidget* cards = Column{};

    QWidget* root =
        Page{
            Row{heading(IDS_WIDGET_PANEL_TITLE), stretch, preferencesButton, leaveButton},
            Scroll(cards),
        }
            .margins(Gap::Medium)
            .width(Metric::WidgetPanelWidth);
};

// The toggle button starts without a text because addCard binds one that names the widget and
// follows its state.
struct WidgetCard {
    QLabel* title = strong();
    QToolButton* toggleButton = iconButton(u"expand_less"_s, {});
    QWidget* body = Column{}.margins(Gap::None, Gap::None, Gap::Small, Gap::Small);

    QWidget* root =
        Card{Row{grow(title), toggleButton}, body}.margins(Gap::Medium, Gap::Tiny, Gap::Tiny, Gap::Tiny).gap(Gap::Tiny);
};

} // namespace
} // namespace ui

WidgetPanelWindowController::WidgetPanelWindowController(WidgetPanelOptions options)
    : m_options(std::move(options))
{
    // An empty state stands in when none was saved. A saved order of video, screen followed by a
    // default of sessionList, screen, video gives video, screen, sessionList, since a repeated
    // identifier keeps its first place.
    const auto saved = m_options.uiSessionState ? m_options.uiSessionState : std::make_shared<OLUISessionState>();
    for (const OLWidgetIdentifier& identifier : saved->widgetOrder() + m_options.defaultWidgetOrder) {
        if (!m_order.contains(identifier))
            m_order.append(identifier);
    }
    m_collapsed.set(saved->collapsedWidgets());
}

WidgetPanelWindowController::~WidgetPanelWindowController()
{
    // Covers a controller that is destroyed without its window having closed. After a normal close
    // the number is already gone and this does nothing.
    stopExcludingFromGrab();
}

// addSessionTo requests widgets for these identifiers only, and addSession appends those not yet
// in the order in this sequence.
QList<OLWidgetIdentifier> WidgetPanelWindowController::knownWidgets()
{
    return {OLWidgetIdentifier::sessionList, OLWidgetIdentifier::screen, OLWidgetIdentifier::video};
}

OLWindow* WidgetPanelWindowController::createWindow()
{
    // Without a button to minimise it.
    return new OLWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QWidget* WidgetPanelWindowController::loadWindow()
{
    window()->setTitle(IDS_ORVALINK_TITLE);
    window()->setResizable(false);
    // Beside a remote screen it is no warning, and would only cover that window's toolbar.
    window()->setLevel(m_options.scalingMediator ? WindowLevel::Normal : WindowLevel::Floating);
    Theme::setAppearance(window(), Appearance::Dark);

    const ui::WidgetPanelWindow view;
    m_cards = view.cards;
    // Cards are made even for widgets that no session has yet. They stay hidden but hold their
    // place in the order.
    for (const OLWidgetIdentifier& identifier : std::as_const(m_order))
        addCard(identifier);

    bindVisible(view.preferencesButton, m_options.preferencesMediator != nullptr);
    // The mediator needs no check here, as the button is hidden without one.
    onClick(view.preferencesButton, [this] { m_options.preferencesMediator->openPreferences(); });
    bindText(view.leaveButton, [this]() -> QString {
        return m_sessions.size() > 1 ? IDS_WIDGET_PANEL_LEAVE_ALL : IDS_WIDGET_PANEL_LEAVE;
    });
    bindEnabled(view.leaveButton, [this] {
        return std::ranges::any_of(m_sessions,
                                   [](const auto& session) { return session->leaveSessionController != nullptr; });
    });
    onClick(view.leaveButton, &WidgetPanelWindowController::leave);
    return view.root;
}

// Needs m_cards, so the window must be loaded, and an identifier that has no card yet: a second
// card would replace the first one's body in m_cardBodies. The bindings outlive this call and
// therefore capture the identifier by value.
void WidgetPanelWindowController::addCard(const OLWidgetIdentifier& identifier)
{
    const ui::WidgetCard card;
    const QString title = titleOf(identifier);
    const auto isCollapsed = [this, identifier] { return m_collapsed().contains(identifier); };

    card.title->setText(title);
    ui::append(m_cards, card.root);
    m_cardBodies.insert(identifier, card.body);

    bindVisible(card.root, [this, identifier] {
        return std::ranges::any_of(m_sessions,
                                   [&](const auto& session) { return session->widgets.contains(identifier); });
    });
    bindHidden(card.body, isCollapsed);
    bindIcon(card.toggleButton, [isCollapsed] { return icon(isCollapsed() ? u"expand_more"_s : u"expand_less"_s); });
    bindText(card.toggleButton, [isCollapsed, title] {
        return isCollapsed() ? IDS_WIDGET_EXPAND_P1(title) : IDS_WIDGET_COLLAPSE_P1(title);
    });
    onClick(card.toggleButton, [this, identifier, isCollapsed] { setCollapsed(identifier, !isCollapsed()); });
}

// Anything other than screen and video gets the title of the session list, which the options can
// override.
QString WidgetPanelWindowController::titleOf(const OLWidgetIdentifier& identifier) const
{
    if (identifier == OLWidgetIdentifier::screen)
        return IDS_WIDGET_SCREEN_TITLE;
    if (identifier == OLWidgetIdentifier::video)
        return IDS_WIDGET_VIDEO_TITLE;
    return m_options.sessionListTitle.isEmpty() ? QString(IDS_WIDGET_SESSIONLIST_TITLE_RC) : m_options.sessionListTitle;
}

void WidgetPanelWindowController::setCollapsed(const OLWidgetIdentifier& identifier, bool collapsed)
{
    // Works on sets, so collapsing a collapsed widget or expanding an expanded one leaves the set
    // as it was.
    const QSet<OLWidgetIdentifier> one{identifier};
    m_collapsed.set(collapsed ? m_collapsed() + one : m_collapsed() - one);
}

// Derived from the order, so it includes widgets that no present session has. With the order
// sessionList, screen, video and only video collapsed, it gives sessionList and screen.
QSet<OLWidgetIdentifier> WidgetPanelWindowController::expandedWidgets() const
{
    return QSet(m_order.begin(), m_order.end()) - m_collapsed();
}

void WidgetPanelWindowController::addSession(const std::shared_ptr<Session>& session)
{
    // Loads the window if that has not happened yet. If it were loaded after the order had grown
    // below, loadWindow would make a card for the new identifier and addCard a second one.
    window();
    for (const OLWidgetIdentifier& identifier : knownWidgets()) {
        const auto widget = session->widgets.value(identifier);
        if (!widget)
            continue;
        // A widget that neither the saved nor the default order names goes to the end. It starts
        // collapsed unless the saved state lists it as expanded, so with a default order of only
        // sessionList, a video widget comes second and closed.
        if (!m_order.contains(identifier)) {
            m_order.append(identifier);
            addCard(identifier);
            const auto& saved = m_options.uiSessionState;
            setCollapsed(identifier, !saved || !saved->expandedWidgets().contains(identifier));
        }
        ui::append(m_cardBodies.value(identifier), widget->view());
        placeInTabOrder(widget->view());
    }

    // One more partner must not arrive unseen.
    if (hasSessions())
        setCollapsed(OLWidgetIdentifier::sessionList, false);
    // Appended only after the check above, so the first session does not count itself and leaves
    // the saved state of its list alone. By now its views are in place for the cards that this
    // makes visible.
    m_sessions.append(session);

    if (session->viewModel) {
        // The callback is weak, so the view model may outlive this controller.
        session->viewModel->activateWidgetCallback = weakCallback(this, [this](const OLWidgetIdentifier& identifier) {
            setCollapsed(identifier, false);
            showWindow();
        });
    }
}

void WidgetPanelWindowController::removeSession(const std::shared_ptr<Session>& session)
{
    // Fails for null and for a session that was already removed, which makes repeated calls
    // harmless.
    if (!m_sessions.removeOne(session))
        return;
    // Other sessions' views may share the same card bodies, so only this session's views are taken
    // out.
    for (const auto& widget : std::as_const(session->widgets))
        widget->removeViewFromSuperview();
    closeControl();
}

void WidgetPanelWindowController::showWindow()
{
    if (!hasSessions())
        return;

    // The window is registered before it comes to the front, so that it is excluded from the
    // start. The stored number keeps later calls from adding it again.
    if (m_options.excludePanelFromGrab && m_options.grabbingConfiguration && !m_excludedWindowNumber) {
        m_excludedWindowNumber = window()->windowNumber();
        m_options.grabbingConfiguration->addWindowNumberToExcludeFromGrabList(*m_excludedWindowNumber);
    }
    // Moving the window sets this attribute, so the position is computed only once and later calls
    // leave the window where it is. On a screen whose available area starts at y = 0 and is 1080
    // high, the top lies at 270.
    if (!window()->testAttribute(Qt::WA_Moved)) {
        // Below the corner where notifications come, which would cover it.
        const QRect screen = window()->screen()->availableGeometry();
        window()->move(screen.x() + screen.width() - Metric::WidgetPanelWidth - Gap::Large,
                       screen.y() + screen.height() / 4);
    }
    // The keyboard stays where it is: a key that was meant for something else must not press Leave.
    window()->orderFront();
}

// Only a floating window, one made without a scaling mediator, is brought back. The call is
// deferred so that the minimising can finish first.
void WidgetPanelWindowController::windowDidMiniaturize()
{
    // Some window managers minimise it all the same, and someone being watched must always have a sign of it.
    if (window()->level() == WindowLevel::Floating)
        dispatchAsync(this, &WidgetPanelWindowController::showWindow);
}

void WidgetPanelWindowController::closeControl()
{
    if (!hasSessions())
        close();
}

// A stored number implies a grabbing configuration, because showWindow sets it only when there is
// one. Clearing it first makes a second call do nothing.
void WidgetPanelWindowController::stopExcludingFromGrab()
{
    if (const auto number = std::exchange(m_excludedWindowNumber, std::nullopt))
        m_options.grabbingConfiguration->removeWindowNumberFromExcludeFromGrabList(*number);
}

void WidgetPanelWindowController::leave()
{
    // Sessions may come and go while the question is open. It is about those that are here now.
    auto sessions = m_sessions();
    sessions.removeIf([](const auto& session) { return !session->leaveSessionController; });

    // One answer counts for all. If the second and third of three sessions need confirmation, only
    // the second asks, and a refusal leaves all three running.
    const auto asking = std::ranges::find_if(
        sessions, [](const auto& session) { return session->leaveSessionController->needsConfirmation(); });
    if (asking != sessions.end() && !(*asking)->leaveSessionController->shouldLeaveSession(window()))
        return;
    // Iterates over the copy, since leaving can remove sessions from m_sessions. The check skips
    // those that ended while the question was open or through an earlier leaveSession.
    for (const auto& session : std::as_const(sessions)) {
        if (m_sessions().contains(session))
            session->leaveSessionController->leaveSession();
    }
}

} // namespace ol
