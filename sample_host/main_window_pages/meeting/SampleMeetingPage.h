#pragma once

#include "foundation/Event.h"
#include "foundation/Object.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingViewModelComposition.h"

namespace ol::sample {

/// Starts and joins meetings, and remembers those joined. Each is announced in a desktop notification.
/// A meeting's identifier is an "m" and eight digits, grouped in any way.
class SampleMeetingService : public Object,
                             public OLMainWindowMeetingHostViewModel,
                             public OLMainWindowMeetingJoinViewModel,
                             public OLMRUMeetingViewModel {
public:
    explicit SampleMeetingService(Reader<bool> isLoggedIn = false);

    /// Its host, join and recent-meetings view models are this object.
    OLMainWindowMeetingViewModelComposition composition();

    void startPresentationMeeting(Completion completion) override;
    void startVideoChat(Completion completion) override;
    void joinMeeting(const QString& identifier, const QString& password,
                     Callback<void(const OLMainWindowMeetingJoinResult&)> completionHandler) override;
    void removeAllEntries() override { itemList.set({}); }

    bool wasStartedHere(const QString& identifier) const { return m_started.contains(identifier); }

    /// While false, no meeting can be started or joined.
    Observable<bool> isOnline{true};
    /// Carries the identifier. A host that listens opens the meeting's window.
    Event<QString> didEnterMeeting;

private:
    void didConstruct() override;
    void start(const QString& title, const Completion& completion);
    void enter(const QString& title, const QString& identifier);

    const Reader<bool> m_isLoggedIn;
    QStringList m_started;
};

} // namespace ol::sample
