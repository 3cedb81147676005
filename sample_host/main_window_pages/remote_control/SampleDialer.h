#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Event.h"
#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/main_window_pages/remote_control/OLMRURemoteControlViewModel.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"

namespace ol::sample {

/// Sets up one connection at a time, and remembers to whom.
///
/// It reaches any network address and any identifier of six digits or more, except this computer's own and those of
/// the account's computers that are offline.
class SampleDialer : public Object {
public:
    /// How long a connection takes to set up, on the desktop's clock.
    static constexpr std::chrono::milliseconds connectingTime{600};

    explicit SampleDialer(std::shared_ptr<SampleAccount> account);

    /// `completion` is not called for a connection that is aborted or gives way to another.
    void dial(const QString& typed, OLConnectionMode mode, ErrorCompletion completion,
              OLConnectionInitiator initiator = OLConnectionInitiator::Page);
    void abort();
    /// Keeps a view model's connecting and enabled states in step with this dialer.
    void drive(Object* owner, OutgoingConnectionViewModel& viewModel);

    /// The partner list's computer with this identifier, or null.
    Entry computerWithIdentifier(const QString& identifier) const;

    OLMainWindowRCOutgoingViewModelFactory outgoingViewModelFactory();
    OLMRURemoteControlViewModelFactory recentPartnersViewModelFactory();

    /// The newest first.
    Observable<QList<OLMRURemoteControlItem>> recentPartners;
    Observable<bool> isOnline{true};
    /// Whether there is a partner list to add a partner to.
    Observable<bool> hasPartnerList{true};
    /// Not posted for a connection that is refused.
    Event<OLConnectionInitiator> willDial;
    Event<QString, OLConnectionMode> didConnect;

private:
    std::optional<Error> refusal(const QString& identifier) const;
    OLMRURemoteControlItem itemFor(const QString& identifier) const;
    void remember(const QString& identifier);

    const std::shared_ptr<SampleAccount> m_account;
    Observable<bool> m_isConnecting;
    Timer m_handshake;
};

} // namespace ol::sample
