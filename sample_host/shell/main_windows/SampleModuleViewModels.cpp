/*
 * Fits the main window view model of each module with the host's shared objects and with answers
 * to its requests. The base class has set the status, visibility and customization before a
 * constructor body here runs, so the bodies only add or change what their module needs. Requests
 * are answered through `respond`, and the results go to the completion, to observable properties
 * or to the delegate.
 */
#include "sample_host/shell/main_windows/SampleModuleViewModels.h"

#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

/// Cannot reach the support service while the computer is not online.
class KeeperRequestHelpViewModel final : public SampleRequestHelpViewModel {
public:
    explicit KeeperRequestHelpViewModel(std::shared_ptr<SampleStatusViewModel> status)
        : m_status(std::move(status))
    {
    }

    void initializeSupportSessionWithCompletionHandler(Completion<OLInitializeSupportSessionError> completion) override
    {
        // The connectivity is read when the request is made, so going offline afterwards does not
        // change which answer is given.
        if (m_status->connectivity.get() == Connectivity::Online)
            SampleRequestHelpViewModel::initializeSupportSessionWithCompletionHandler(std::move(completion));
        else
            respond(this, [completion] { completion(tl::unexpected(OLInitializeSupportSessionError::Failed)); });
    }

private:
    const std::shared_ptr<SampleStatusViewModel> m_status;
};

} // namespace

SampleHelporaViewModel::SampleHelporaViewModel(const SampleHost& host)
    : SampleModuleViewModel(host)
{
    // This is the host's own object, so its controls follow the host's connectivity.
    rcViewModel = host.rcViewModel;
}

SampleKeeperViewModel::SampleKeeperViewModel(const SampleHost& host)
    : SampleModuleViewModel(host)
{
    rcViewModel = host.rcViewModel;
    updateViewModel = host.updateViewModel;
    requestHelpViewModel.set(make<KeeperRequestHelpViewModel>(host.statusViewModel));
    showsRequestHelpView.set(true);

    hostInfoViewModel = make<OLHostInfoViewModel>();
    // The host info shares the objects of the main window instead of having copies. `rcViewModel`
    // must therefore be assigned above, or the host info would get the old pointer.
    hostInfoViewModel->customizationProperties = customizationProperties;
    hostInfoViewModel->rcIncomingViewModel = rcViewModel;
    hostInfoViewModel->hostInfoStateViewModel = hostInfoState;
}

SampleMeetgateViewModel::SampleMeetgateViewModel(const SampleHost& host,
                                                 std::shared_ptr<OLMainWindowMeetingJoinViewModel> join)
    : SampleModuleViewModel(host)
{
    // The caller supplies the join view model, as the host has none.
    joinMeetingViewModel = std::move(join);
}

SamplePromptaidViewModel::SamplePromptaidViewModel(const SampleHost& host)
    : SampleModuleViewModel(host)
    , m_status(host.statusViewModel)
{
    customizationProperties->isPromptaid.set(true);
    customizationProperties->isServiceQueue.set(true);
    customizationProperties->isPromptaidDescriptionShown.set(true);
}

OLMainWindowPromptaidViewModelFactory SamplePromptaidViewModel::factory()
{
    // `sharedFrom` needs the object to be owned by a shared pointer already. The factory then
    // keeps it alive.
    return {[self = sharedFrom(this)] { return self; }};
}

void SamplePromptaidViewModel::readyToConnect()
{
    respond(this, [this] {
        // Locked only when the answer is due, as the window may have closed since the request.
        if (const auto window = delegate.lock())
            window->canInitializeSession();
    });
}

void SamplePromptaidViewModel::initializeSupportSession(Completion<OLMainWindowPromptaidError> completion)
{
    respond(this, [this, completion] {
        // Read when the answer is given, unlike in the Keeper's request, so going offline while it
        // is pending makes it fail.
        if (m_status->connectivity.get() != Connectivity::Online) {
            completion(tl::unexpected(OLMainWindowPromptaidError::LoginFailed));
            return;
        }
        // The name and the chat permission are set before the completion, so that its receiver
        // finds them in place.
        sessionName.set(u"Mara Okafor"_outside);
        canStartChat.set(true);
        completion({});
    });
}

bool SamplePromptaidViewModel::tryRequestNewSessionId(
    Completion<OLMainWindowPromptaidTryRequestNewSessionIdError> completion)
{
    respond(this,
            [completion] { completion(tl::unexpected(OLMainWindowPromptaidTryRequestNewSessionIdError::Refused)); });
    // Tells nothing about the outcome: the completion gets `Refused` all the same.
    return true;
}

void SamplePromptaidViewModel::updateSessionName(const QString& name)
{
    // Changes the name alone. Only the overload with a description posts `didSendRequest`.
    respond(this, [this, name] { sessionName.set(name); });
}

void SamplePromptaidViewModel::updateSessionName(const QString& name, const std::optional<QString>& description)
{
    respond(this, [this, name, description] {
        sessionName.set(name);
        // Without a description the earlier one is cleared, not kept.
        sessionDescription.set(description.value_or(QString()));
        // Posted last, so that listeners read the new name and description.
        didSendRequest.post();
    });
}

} // namespace ol::sample
