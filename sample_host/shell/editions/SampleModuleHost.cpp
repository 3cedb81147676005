#include "sample_host/shell/editions/SampleModuleHost.h"

#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"
#include "sample_host/sessions/connections/PartnerEvents.h"
#include "shell/editions/OLUIMainFactoryKeeper.h"
#include "shell/editions/OLUIMainFactoryMeetgate.h"

namespace ol::sample {

namespace {

const QString supporterName = u"Tomas Lind"_s;

class SampleMenuViewModel final : public OLUIMainMenuKeeperViewModel {
public:
    explicit SampleMenuViewModel(Callback<void()> showLog = {})
        : m_showLog(std::move(showLog))
    {
    }

    void quitApplication() override { Application::terminate(); }
    void openLogFiles() override { m_showLog(); }

private:
    const Callback<void()> m_showLog;
};

} // namespace

std::shared_ptr<SampleKeeperViewModel> SampleModuleHost::startKeeper(Stage& stage)
{
    auto viewModel = make<SampleKeeperViewModel>(*this);
    const auto menu = make<SampleMenuViewModel>(weakCallback(this, &SampleHost::openLogFiles));
    const OLUIMainFactoryKeeper root{
        .uiMainViewModelFactory = uiMainViewModelFactory(),
        .uiMainMenuViewModelFactory = {[menu] { return menu; }},
        .proxyAuthenticationViewModelFactory = outsideEvents->proxyAuthenticationViewModelFactory(),
        .webChatStartupViewModelFactory = outsideEvents->webChatStartupViewModelFactory(),
        .legacyUserNotificationListenerViewModelFactory =
            outsideEvents->legacyUserNotificationListenerViewModelFactory(),
        .updateViewModelFactory = updateViewModel->factory(),
        .aboutDialogViewModelFactory = SampleAboutViewModel::factory(),
        .creativeListenerViewModelFactory = outsideEvents->creativeListenerViewModelFactory(),
        .blockRemoteInputViewModelFactory = blockRemoteInputViewModelFactory(),
        .osPermissionsViewModelFactory = osPermissionsViewModelFactory(),
        .preferencesWindowUserInteractionFactory = preferencesWindowUserInteractionFactory(),
        .keeperViewModel = viewModel,
    };
    const auto mainUI = root.createMainUI(grabbingConfiguration, preferencesMediator, accountPictureLoaderFactory);
    offerIncomingConnections();
    run(stage, mainUI);
    mainUI->activate();
    return viewModel;
}

std::shared_ptr<SampleHelporaViewModel> SampleModuleHost::startHelpora(Stage& stage)
{
    auto viewModel = make<SampleHelporaViewModel>(*this);
    offerIncomingConnections();
    startSupportModule(stage, OLUIMainFactoryHelporaImpl(supportModuleFactories(), viewModel));
    return viewModel;
}

std::shared_ptr<SamplePromptaidViewModel> SampleModuleHost::startPromptaid(Stage& stage)
{
    auto viewModel = make<SamplePromptaidViewModel>(*this);
    viewModel->didSendRequest.listen(this, [this] {
        if (connections->connections.get().empty())
            connections->waitForSupporter({.name = supporterName});
    });
    startSupportModule(stage, OLUIMainFactoryPromptaidImpl(supportModuleFactories(), viewModel->factory()));
    return viewModel;
}

std::shared_ptr<SampleMeetgateViewModel> SampleModuleHost::startMeetgate(Stage& stage)
{
    const auto meetings = make<SampleMeetingService>();
    meetings->meetingId.set(u"m48-215-907"_s);
    observe(meetings.get(), statusViewModel->connectivity,
            [&isOnline = meetings->isOnline](Connectivity now) { isOnline.set(now == Connectivity::Online); });
    meetings->didEnterMeeting.listen(this, [this](const QString& identifier) {
        connections->controlComputer({.name = u"Meeting "_s + identifier});
    });

    auto viewModel = make<SampleMeetgateViewModel>(*this, meetings);
    const OLUIMainFactoryMeetgate root{
        .uiMainViewModelFactory = uiMainViewModelFactory(),
        .uiMainMenuViewModelFactory = {[] { return make<SampleMenuViewModel>(); }},
        .proxyAuthenticationViewModelFactory = outsideEvents->proxyAuthenticationViewModelFactory(),
        .autoJoinMeetingViewModelFactory = outsideEvents->autoJoinMeetingViewModelFactory(meetings),
        .legacyUserNotificationListenerViewModelFactory =
            outsideEvents->legacyUserNotificationListenerViewModelFactory(),
        .aboutDialogViewModelFactory = SampleAboutViewModel::factory(),
        .osPermissionsViewModelFactory = osPermissionsViewModelFactory(),
        .creativeListenerViewModelFactory = outsideEvents->creativeListenerViewModelFactory(),
        .blockRemoteInputViewModelFactory = blockRemoteInputViewModelFactory(),
        .creativeMessageBoxViewModelFactory = outsideEvents->creativeMessageBoxViewModelFactory(),
        .preferencesWindowUserInteractionFactory = preferencesWindowUserInteractionFactory(),
        .mgViewModel = viewModel,
    };
    const auto mainUI = root.createMainUI(feedbackWindowControllerFactory, preferencesMediator,
                                          accountPictureLoaderFactory, messageBoxFactory);
    run(stage, mainUI);
    mainUI->activate();
    return viewModel;
}

OLUIMainFactoryHelpora::Factories SampleModuleHost::supportModuleFactories() const
{
    return {
        .uiMainViewModelFactory = uiMainViewModelFactory(),
        .uiMainMenuViewModelFactory = {[] { return make<SampleMenuViewModel>(); }},
        .aboutDialogViewModelFactory = SampleAboutViewModel::factory(),
        .proxyAuthenticationViewModelFactory = outsideEvents->proxyAuthenticationViewModelFactory(),
        .webChatStartupViewModelFactory = outsideEvents->webChatStartupViewModelFactory(),
        .legacyUserNotificationListenerViewModelFactory =
            outsideEvents->legacyUserNotificationListenerViewModelFactory(),
        .osPermissionsViewModelFactory = osPermissionsViewModelFactory(),
        .creativeListenerViewModelFactory = outsideEvents->creativeListenerViewModelFactory(),
        .blockRemoteInputViewModelFactory = blockRemoteInputViewModelFactory(),
        .creativeMessageBoxViewModelFactory = outsideEvents->creativeMessageBoxViewModelFactory(),
        .sessionInvitationViewModelFactoryComposition = outsideEvents->sessionInvitationViewModelFactoryComposition(),
        .preferencesWindowUserInteractionFactory = preferencesWindowUserInteractionFactory(),
    };
}

void SampleModuleHost::startSupportModule(Stage& stage, const OLUIMainFactoryHelpora& root)
{
    outsideEvents->invitationAccepted.listen(this, [this](SampleOutsideEvents::Invitation, const QString& sender) {
        connections->controlComputer({.name = sender});
    });
    const auto mainUI = root.createMainUI(grabbingConfiguration, messageBoxFactory, feedbackWindowControllerFactory,
                                          preferencesMediator, accountPictureLoaderFactory);
    run(stage, mainUI);
    mainUI->activate();
}

void SampleModuleHost::run(Stage& stage, const std::shared_ptr<MainUserInterface>& mainUI)
{
    UISessionServices services = SampleConnections::sampleServices();
    services.grabbingConfiguration = grabbingConfiguration;
    services.preferencesMediator = preferencesMediator;
    services.feedbackWindowControllerFactory = feedbackWindowControllerFactory;
    connections = make<SampleConnections>(services);
    connections->isSignedIn = false;
    stage.onClose(weakCallback(connections.get(), &SampleConnections::endAll));
    addPartnerEvents(*outsideEvents, *connections);

    outsideEvents->add({
        .title = weakCallback(this, [this] { return isOnline() ? u"Go offline"_s : u"Go online"_s; }),
        .cause = weakCallback(this,
                              [this] {
                                  statusViewModel->connectivity.set(isOnline() ? Connectivity::Offline
                                                                               : Connectivity::Online);
                                  if (!isOnline())
                                      connections->endAll();
                              }),
    });

    userInterface = mainUI;
    drive(stage, mainUI);
}

void SampleModuleHost::offerIncomingConnections()
{
    const auto offer = [this](const QString& title, auto accept) {
        outsideEvents->add(
            {.title = title, .cause = weakCallback(this, [this, accept] {
                                 // A real host asks the same, so that nobody is watched by a program that they cannot
                                 // see.
                                 userInterface->checkLegality([&](bool isVisible) {
                                     const bool accepts = isVisible && isOnline();
                                     outsideEvents->outcome.set(accepts ? supporterName + u" has connected."_s
                                                                        : u"The connection was refused."_s);
                                     if (accepts)
                                         std::invoke(accept, *connections, SamplePartner{.name = supporterName});
                                 });
                             })});
    };
    offer(u"Incoming remote control"_s, &SampleConnections::acceptRemoteControl);
    offer(u"Incoming file transfer"_s, &SampleConnections::acceptFileTransfer);
    offer(u"Incoming file"_s, &SampleConnections::acceptSentFile);
}

bool SampleModuleHost::isOnline() const
{
    return statusViewModel->connectivity.get() == Connectivity::Online;
}

} // namespace ol::sample
