/*
 * Defines scenes that each set up main interactions of their own and then cause outside events by
 * the titles of their buttons. `activate()` does the setup for all of them. The two helpers differ
 * in whether the window is shown before the event, which decides if there is a visible main window
 * to react on.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "foundation/Strings.h"
#include "sample_host/sessions/outside_events/SampleMainInteractions.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"

namespace ol::sample {
namespace {

struct Host {
    std::shared_ptr<SampleOutsideEvents> events;
    /// The window of outside events stands in for a main window.
    std::shared_ptr<OLWindowController> window;
};

Host activate(Stage& stage)
{
    const auto host = stage.make<SampleMainInteractions>(make<SamplePreferencesMediator>());
    const auto window = stage.keep(host->events->newWindowController());
    host->activate(window);
    // Holds a reference into the host, so the stage has to keep the host until its close handlers
    // have run.
    stage.onClose([&interactions = host->interactions] { interactions.teardown(); });
    return {host->events, window};
}

// The titles are caused in the given order on one host, so a scene can build on several events:
// "notifications" causes "Notification" and then "A device comes online". The window is made but
// not shown.
Scene causing(const QString& name, const QStringList& titles)
{
    return {u"sessions/outside_events/"_s + name, [titles](Stage& stage) {
                const Host host = activate(stage);
                for (const QString& title : titles)
                    host.events->cause(title);
            }};
}

// The window is shown before the event is caused, so the event meets a visible main window. "Proxy
// prompt" is used both ways: as `proxy_prompt` without the window and as `proxy_sheet` with it.
Scene causingOnMainWindow(const QString& name, const QString& title)
{
    return {u"sessions/outside_events/"_s + name, [title](Stage& stage) {
                const Host host = activate(stage);
                host.window->showWindow();
                host.events->cause(title);
            }};
}

const Scenes scenes{
    {u"sessions/outside_events"_s, [](Stage& stage) { activate(stage).window->showWindow(); }},
    causing(u"remote_control_invitation"_s, {u"Remote control"_s}),
    causing(u"meeting_invitation"_s, {u"Meeting"_s}),
    causing(u"audio_call"_s, {u"Audio call"_s}),
    causing(u"call_during_call"_s, {u"Call during a call"_s}),
    causing(u"counter_invitation"_s, {u"Into someone's call"_s}),
    causing(u"video_call"_s, {u"Video call"_s}),
    causing(u"forwarded_session"_s, {u"Forwarded session"_s}),
    causing(u"forwarding_error"_s, {u"Forwarding fails"_s}),
    causing(u"invitation_timed_out"_s, {u"Your meeting"_s}),
    causing(u"proxy_prompt"_s, {u"Proxy prompt"_s}),
    causing(u"synchronization_error"_s, {u"Partner list fails"_s}),
    causing(u"nearby_devices"_s, {u"Devices turn up nearby"_s}),
    causing(u"offer"_s, {u"Offer in a box"_s}),
    causing(u"notifications"_s, {u"Notification"_s, u"A device comes online"_s}),
    causing(u"chat"_s, {u"A chat starts"_s}),
    causingOnMainWindow(u"service_case_notification"_s, u"New service case"_s),
    causingOnMainWindow(u"sign_in_notification"_s, u"Sign-in notification"_s),
    causingOnMainWindow(u"proxy_sheet"_s, u"Proxy prompt"_s),
    causingOnMainWindow(u"sign_in_sheet"_s, u"Sign-in expires"_s),
};

} // namespace
} // namespace ol::sample
