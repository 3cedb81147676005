/*
 * Builds the view models behind one remote screen and moves the screen from no content, by way of
 * an optional waiting room, to the desktop. The constructor fills the screen's own factories and
 * didConstruct fills the toolbar. Most toolbar slots share one SampleSessionCommands object, and
 * the small view models defined here for monitors, task chains, scripts and invitations hold that
 * same object. A user action usually changes the view model and the session's desktop at once,
 * then ends in commands->answer, which shows a notice and completes on a later turn.
 */
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/Timer.h"
#include "foundation/Logging.h"
#include "sample_host/dialogs/feedback/SampleFeedback.h"
#include "sample_host/session_base/SampleRemoteDesktop.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransfer.h"
#include "sample_host/session_windows/remote_control/SampleDashboard.h"
#include "sample_host/session_windows/remote_control/waiting_room/SampleWaitingRooms.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

namespace ol::sample {
namespace {

using namespace std::chrono_literals;
using Commands = std::shared_ptr<SampleSessionCommands>;

/// The user's answer to the note about several monitors, for as long as the program runs.
bool hidesMonitorNote = false;

// Keeps its own observables and the desktop in step: a change of monitor, resolution or window
// mode is written to both, so a new command here has to do the same.
class Monitors : public OLRemoteMonitorViewModel {
public:
    explicit Monitors(Commands commands)
        : m_commands(std::move(commands))
    {
        numberOfMonitors.set(SampleRemoteDesktop::numberOfMonitors);
        selectMonitorEnabled.set(true);
        singleWindowEnabled.set(true);
        // The number after each size is the identifier that changeToScreenResolutionWithIdentifier
        // gets back, so it must be unique within the list.
        screenResolutions.set(
            {{{1024, 576}, 11}, {{1280, 720}, 12}, {{1366, 768}, 13}, {{1600, 900}, 14}, {{1920, 1080}, 15}});
        remoteOriginalResolution.set(desktop().resolution());
    }

    QString nameForMonitorWithIndex(int index) const override { return u"Monitor %1"_s.arg(index + 1); }

    // A number other than AllMonitors is a zero-based index, so 0 is confirmed as "Monitor 1".
    // AllMonitors is tested first because it stands for no single monitor and must not be turned
    // into a name.
    void selectMonitorWithNumber(int number) override
    {
        selectedMonitor.set(number);
        desktop().selectedMonitor.set(number);
        m_commands->answer(number == AllMonitors ? u"All monitors"_s : nameForMonitorWithIndex(number));
    }

    // Looks the identifier up in the offered list: 13 finds 1366 x 768, which goes to the desktop
    // and into the notice. Success completes on a later turn through answer.
    void changeToScreenResolutionWithIdentifier(quint32 identifier, CommandCompletion completion) override
    {
        const auto chosen = std::ranges::find(screenResolutions(), identifier, &OLScreenResolution::identifier);
        // An identifier that is not in the list fails before anything is changed, and the
        // completion runs before this method returns.
        if (chosen == screenResolutions().end())
            return completion(
                tl::unexpected(Error{.errorDescription = u"That resolution is no longer offered"_outside}));
        const QSize size = chosen->resolution.toSize();
        remoteOriginalResolution.set(size);
        desktop().resolution.set(size);
        m_commands->answer(u"Resolution: %1 x %2"_s.arg(size.width()).arg(size.height()), completion);
    }

    void toggleSingleWindow() override
    {
        // Flipped first, because the desktop and the notice below both read the new value back.
        singleWindowSelected.set(!singleWindowSelected());
        desktop().showsSingleWindow.set(singleWindowSelected());
        m_commands->answer(singleWindowSelected() ? u"One window"_s : u"Whole desktop"_s);
    }

    void sendRefresh() override
    {
        desktop().refresh();
        m_commands->answer(u"Refreshed"_s);
    }

private:
    // Looked up through the session on each use instead of being stored; commands keeps the
    // session alive for as long as this view model exists.
    SampleRemoteDesktop& desktop() const { return *m_commands->session->desktop(); }

    const Commands m_commands;
};

class Taskchains : public OLTaskchainsViewModel {
public:
    explicit Taskchains(Commands commands)
        : m_commands(std::move(commands))
    {
        using enum OLTaskchainType;
        taskchainsAvailable.set(true);
        // The tags count from 1 in the order of the names in
        // executeTaskchainWithMenuItemViewModel. Change both together, and keep the disabled
        // entry's place, or the later entries get the wrong names.
        menuItemViewModels.set(
            {{.type = WinTaskManager, .tag = 1},
             {.type = WinCommandPrompt, .tag = 2},
             {.type = WinSwitchUser, .available = OLTaskchainAvailability::NoService, .enabled = false, .tag = 3},
             {.type = WinDeviceManager, .tag = 4},
             {.type = WinProgramsAndFeatures, .tag = 5}});
    }

    void executeTaskchainWithMenuItemViewModel(const OLTaskchainMenuItemViewModel& item) override
    {
        static const QStringList names{u"Task manager"_s, u"Command prompt"_s, u"Switch user"_s, u"Device manager"_s,
                                       u"Installed programs"_s};
        // Tag 4 gives index 3, "Device manager". With value(), a tag outside the list yields an
        // empty name instead of an access out of range.
        m_commands->answer(u"Opened: "_s + names.value(item.tag - 1));
    }

private:
    const Commands m_commands;
};

class Scripts : public OLRemoteScriptingViewModel {
public:
    explicit Scripts(Commands commands)
        : m_commands(std::move(commands))
    {
        remoteScriptingAvailable.set(true);
        menuItemViewModels.set({{.title = u"Empty the temporary folders"_s, .toolTip = u"Frees disk space"_s},
                                {.title = u"Collect the logs"_outside},
                                {.title = u"Restart the print service"_s, .type = OLRemoteScriptType::Administrator}});
    }

    // The title is all that tells the scripts apart here, as the items carry no identifier.
    void executeScriptWithMenuItemViewModel(const OLRemoteScriptMenuItemViewModel& script) override
    {
        m_commands->answer(u"Ran the script: "_s + script.title);
    }

    void manageScripts() override
    {
        Desktop::current().openURL(QUrl(u"https://example.com/console/scripts"_s));
        // Sent whatever becomes of the request to open the page, since its result is not looked
        // at.
        m_commands->answer(u"Opened the web console"_s);
    }

private:
    const Commands m_commands;
};

class Invitation : public Object, public OLRCInvitationViewModel {
public:
    Invitation(Commands commands, const Reader<bool>& isSignedIn)
        : m_commands(std::move(commands))
    {
        // Follows the reader, so that a sign-in or sign-out while the invitation is open reaches
        // isAccountLoggedIn.
        observe(this, isSignedIn, [this](bool signedIn) { isAccountLoggedIn.set(signedIn); });
    }

    void inviteSelectedContact(std::shared_ptr<OLPLItemViewModel> contact, CommandCompletion completion) override
    {
        const QString name = contact->displayName();
        // An offline contact is refused at once: the participants stay as they are and no notice
        // is shown.
        if (!contact->isOnline()) {
            return completion(
                tl::unexpected(Error{.errorDescription = u"%1 is offline"_s.arg(name),
                                     .recoverySuggestion = u"Invite them again once they are online."_outside}));
        }
        // Held by reference so that the write reaches the session's own list. A new list is built
        // and set as a whole, so the change goes through the observable: two participants become
        // three, with the invited one last.
        auto& participants = m_commands->session->sessionList->participants;
        participants.set(participants() + QList<OLSessionParticipant>{{.name = name}});
        m_commands->answer(name + u" has joined"_s, completion);
    }

private:
    const Commands m_commands;
};

class TouchBar : public OLRemoteControlTouchBarViewModel {
public:
    using OLRemoteControlTouchBarViewModel::OLRemoteControlTouchBarViewModel;

    void trackTouchBarAction(OLRemoteControlTouchBarAction action) override
    {
        qCInfo(lcUi) << "Touch bar button used:" << int(action);
    }
};

} // namespace

// commands is made first and shares ownership of the session, so the session lives at least as
// long as the screen. The cursor, picture, mouse and keyboard factories all come from the one
// desktop that the commands act on.
SampleRemoteScreen::SampleRemoteScreen(const std::shared_ptr<SampleSession>& session)
    : commands(make<SampleSessionCommands>(session))
{
    remoteScreenIdentifier = u"main"_s;
    leaveSessionViewModelFactory = session->leaveSessionViewModelFactory();
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    waitingRoomViewModelFactory = sample::waitingRoomViewModelFactory(session->partnerName);
    remoteCursorViewModelFactory = session->desktop()->remoteCursorViewModelFactory();
    remoteScreenViewModelFactory = session->desktop()->remoteScreenViewModelFactory();
    mouseViewModelFactory = session->desktop()->mouseViewModelFactory();
    keyboardViewModelFactory = session->desktop()->keyboardViewModelFactory();
    sessionMessageViewModelFactory = session->sessionMessageViewModelFactory();
    titleViewModelFactory = session->titleViewModelFactory();
    sessionRecordingViewModelFactory = session->sessionRecordingViewModelFactory();
    // These two factories capture a plain this, so they may run only while the screen exists. They
    // return the shared objects themselves, not new ones, so state such as remotePrintingActive is
    // common to the toolbar and the printing client.
    remotePrintingClientViewModelFactory = {[this] { return commands; }};
    toolbarViewModelFactory = {[this] { return toolbar; }};
}

void SampleRemoteScreen::didConstruct()
{
    SampleSession& session = *commands->session;
    // One object fills the ten slots that follow, each through another of its base classes.
    toolbar->remoteInteractionViewModel = commands;
    toolbar->sessionInteractionViewModel = commands;
    toolbar->communicationViewModel = commands;
    toolbar->leaveStickyNoteViewModel = commands;
    toolbar->toolbarWidgetActivationViewModel = commands;
    toolbar->qualityViewModel = commands;
    toolbar->remotePrintingViewModel = commands;
    toolbar->remoteUpdateViewModel = commands;
    toolbar->sessionRecordingViewModel = commands;
    toolbar->winUIControlEventsViewModel = commands;
    toolbar->remoteMonitorViewModel = std::make_shared<Monitors>(commands);
    toolbar->taskchainsViewModel = std::make_shared<Taskchains>(commands);
    toolbar->remoteScriptingViewModel = std::make_shared<Scripts>(commands);

    toolbar->dashboardViewModelComposition = dashboardViewModelComposition(session.partnerName);
    toolbar->startupFTFactory = fileTransferStartupViewModelFactory({.name = session.partnerName});
    toolbar->customQualityViewModelFactory = session.customQualityViewModelFactory();
    toolbar->connectionInfoViewModelFactory = session.connectionInfoViewModelFactory();
    toolbar->sessionCommentViewModelFactory = session.sessionCommentViewModelFactory();
    // isSignedIn is read when an invitation is made, not here, so a host can still replace the
    // reader after the screen has been created.
    toolbar->rcInvitationViewModelFactory = {
        weakCallback(this, [this] { return make<Invitation>(commands, isSignedIn); })};
}

void SampleRemoteScreen::connectThroughWaitingRoom()
{
    contentType.set(OLClientWindowContentType::RemoteControlWaitingRoom);
    // The waiting room needs about one second to reach its third and last step, so two seconds
    // leave that step visible for a while. Shortening this delay can cut the steps off.
    dispatchAfter(this, 2s, [this] {
        // The user may have left during the wait; then the desktop must not appear, nor the note
        // about monitors.
        if (commands->session->hasLeft())
            return;
        connectDirectly();
        // Read when the timer fires, so an answer given meanwhile on another screen counts. The
        // callback captures nothing and writes only the global flag, so it does not depend on this
        // screen still existing.
        if (!hidesMonitorNote)
            toolbar->remoteMonitorViewModel->promptMultipleMonitorsBlockCallback(
                [](bool hides) { hidesMonitorNote = hides; });
    });
}

void forgetMonitorNoteAnswer()
{
    hidesMonitorNote = false;
}

void SampleRemoteScreen::connectDirectly()
{
    contentType.set(OLClientWindowContentType::RemoteControlClient);
}

OLRemoteControlTouchBarViewModelFactory remoteControlTouchBarViewModelFactory()
{
    return {[](std::shared_ptr<OLRemoteControlTouchBarVisibility> visibility) {
        return std::make_shared<TouchBar>(std::move(visibility));
    }};
}

OLRemoteControlClientViewControllerFactory::Services remoteControlServices()
{
    return {.touchBarFactory = remoteControlTouchBarViewModelFactory(),
            .messageBoxFactory = messageBoxFactory(),
            .feedbackWindowControllerFactory = feedbackWindowControllerFactory(),
            .accountPictureLoaderFactory = std::make_shared<SampleAccountPictureLoaderFactory>()};
}

} // namespace ol::sample
