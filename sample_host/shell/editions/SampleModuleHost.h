#pragma once

#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"
#include "sample_host/shell/main_windows/SampleModuleViewModels.h"
#include "shell/editions/OLUIMainFactoryHelpora.h"

namespace ol::sample {

/// The host of Keeper, Helpora, Promptaid or Meetgate. Create it with `make()` and start one edition.
///
/// Each `start` goes through the edition's composition root, keeps everything until the scene ends, and gives the view
/// model of the main window.
class SampleModuleHost : public SampleHost {
public:
    std::shared_ptr<SampleKeeperViewModel> startKeeper(Stage& stage);
    std::shared_ptr<SampleHelporaViewModel> startHelpora(Stage& stage);
    /// Sending the request opens the waiting room, and a supporter connects a little later.
    std::shared_ptr<SamplePromptaidViewModel> startPromptaid(Stage& stage);
    /// Joining a meeting shows the presenter's screen.
    std::shared_ptr<SampleMeetgateViewModel> startMeetgate(Stage& stage);

    const std::shared_ptr<SampleOutsideEvents> outsideEvents = make<SampleOutsideEvents>();
    /// Null until an edition has started.
    std::shared_ptr<SampleConnections> connections;
    std::shared_ptr<MainUserInterface> userInterface;

private:
    OLUIMainFactoryHelpora::Factories supportModuleFactories() const;
    void startSupportModule(Stage& stage, const OLUIMainFactoryHelpora& root,
                            const OLMainWindowModuleViewModel& window);
    void run(Stage& stage, const std::shared_ptr<MainUserInterface>& mainUI, const OLMainWindowModuleViewModel& window);
};

} // namespace ol::sample
