#pragma once

#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"
#include "ui_base/OLUserInteractions.h"

namespace ol {
class OLDiscoveryMediator;
class OLLoginMediator;
class OLPLSelectionMediator;
class OLPreferencesMediator;
class OLUserNotificationCenter;
} // namespace ol

namespace ol::sample {

/// The main user interactions on the sample's view models, without an edition around them.
struct SampleMainInteractions {
    explicit SampleMainInteractions(std::shared_ptr<OLPreferencesMediator> preferences);

    /// Makes all of them but the automatic join, which needs an edition's way to join a meeting.
    void activate(const std::shared_ptr<OLWindowController>& mainWindowController);

    const std::shared_ptr<SampleAccount> account;
    const std::shared_ptr<SampleAccountLoginViewModel> login;
    const std::shared_ptr<SampleOutsideEvents> events;
    const std::shared_ptr<OLLoginMediator> loginMediator;
    const std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
    const std::shared_ptr<OLPLSelectionMediator> selectionMediator;
    const std::shared_ptr<OLUserNotificationCenter> notificationCenter;
    const std::shared_ptr<OLPreferencesMediator> preferencesMediator;
    UserInteractionList interactions;
};

} // namespace ol::sample
