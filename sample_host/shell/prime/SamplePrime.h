#pragma once

#include "sample_host/main_window_pages/SamplePages.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"
#include "sample_host/sessions/support/SampleSupportSessions.h"
#include "sample_host/shell/host/SampleHost.h"
#include "sample_host/shell/prime/SampleDocuments.h"
#include "sample_host/shell/prime/SamplePrimeViewModels.h"
#include "shell/editions/OLUIMainFactoryPrime.h"

namespace ol::sample {

class Stage;

/// The host of Prime. It has one account and one sign-in, gives them to the composition root and to every session,
/// and opens the sessions that the user asks for. Create it with `make()`.
class SamplePrime : public Object {
public:
    /// What this host gives the composition root.
    OLUIMainFactoryPrime::Inputs inputs() const;

    /// Activates Prime, adds the sample's own menu, and runs until the scene ends.
    void start(Stage& stage);

    const std::shared_ptr<SampleHost> host = make<SampleHost>();
    const std::shared_ptr<SamplePages> pages = make<SamplePages>(host->settings);
    const PrimeServices services = newServices();
    const std::shared_ptr<SamplePrimeMenuViewModel> menuViewModel = make<SamplePrimeMenuViewModel>(host, pages);
    const std::shared_ptr<SamplePrimeViewModel> viewModel = make<SamplePrimeViewModel>(*host, *pages, menuViewModel);
    const std::shared_ptr<SampleDocuments> documents = make<SampleDocuments>();
    const std::shared_ptr<SampleOutsideEvents> outsideEvents = make<SampleOutsideEvents>(pages->account, pages->login);
    const std::shared_ptr<SampleConnections> connections = make<SampleConnections>(sessionServices());
    const std::shared_ptr<SampleSupportSessions> supportSessions =
        make<SampleSupportSessions>(host->preferencesMediator);

    /// Null until `start`.
    std::shared_ptr<OLUIMainPrime> userInterface;

private:
    void didConstruct() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    PrimeServices newServices() const;
    UISessionServices sessionServices() const;
    void addOutsideEvents();
    void shareAccountWithPreferences();

    SamplePartner partnerWithIdentifier(const QString& identifier) const;
    void noteWhoIsDialled(OLConnectionInitiator initiator);
    void openMeeting(const QString& identifier) const;
    void openSession(const QString& identifier, OLConnectionMode mode) const;
    void carryOut(SampleAccount::Action action, const Entry& entry, const QStringList& paths) const;
    void followInvitation(SampleOutsideEvents::Invitation invitation, const QString& sender) const;

    bool m_dialsCamera = false;
};

/// Starts Prime as `scripts/run` does.
void showPrime(Stage& stage);

} // namespace ol::sample
