#pragma once

#include "foundation/Object.h"
#include "sample_host/session_windows/remote_control/SampleSessionCommands.h"
#include "session_windows/remote_control/OLRemoteControlClientViewControllerFactory.h"
#include "view_models/session_windows/remote_control/OLRemoteControlSessionRemoteScreenViewModel.h"

#include <memory>

namespace ol::sample {

class SampleSession;

/// The remote screen of a sample connection, with everything behind its toolbar. Create it with `make()`.
/// It has no content type until it is told to connect.
class SampleRemoteScreen : public Object, public OLRemoteControlSessionRemoteScreenViewModel {
public:
    explicit SampleRemoteScreen(const std::shared_ptr<SampleSession>& session);

    /// Shows the waiting room, and two seconds later the desktop, with the note about its monitors.
    void connectThroughWaitingRoom();
    /// Shows the desktop at once.
    void connectDirectly();

    const std::shared_ptr<SampleSessionCommands> commands;
    /// The one that the screen's content gets.
    const std::shared_ptr<OLToolbarViewModelComposition> toolbar = std::make_shared<OLToolbarViewModelComposition>();
    /// Whether the user is signed in, as an invitation has to know. A host with an account reads it from there.
    Reader<bool> isSignedIn = true;

protected:
    void didConstruct() override;
};

/// Forgets whether the user asked not to see the note about several monitors again, as for a new user: the answer
/// is otherwise kept for as long as the program runs.
void forgetMonitorNoteAnswer();

/// Its view models log each use of a button.
OLRemoteControlTouchBarViewModelFactory remoteControlTouchBarViewModelFactory();

/// The sample's message boxes, account pictures, feedback and touch bar; no contact picker and no sign-in.
OLRemoteControlClientViewControllerFactory::Services remoteControlServices();

} // namespace ol::sample
