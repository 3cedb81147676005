#include "sample_host/shell/editions/SampleModuleHost.h"

#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"
#include "sample_host/sessions/connections/PartnerEvents.h"
#include "sample_host/shell/host/SharedEvents.h"
#include "shell/editions/OLUIMainFactoryKeeper.h"
#include "shell/editions/OLUIMainFactoryMeetgate.h"

namespace ol::sample {

namespace {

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
    run(stage, mainUI, *viewModel);
    addIncomingConnectionEvents(*outsideEvents, *connections, *this);
    outsideEvents->add({
        .group = OutsideEvent::Group::Computer,
        .title = [menu] { return menu->useMonochromeIcon() ? u"Coloured status icon"_s : u"Monochrome status icon"_s; },
        .cause = [menu] { menu->useMonochromeIcon.set(!menu->useMonochromeIcon()); },
    });
    mainUI->activate();
    return viewModel;
}

std::shared_ptr<SampleHelporaViewModel> SampleModuleHost::startHelpora(Stage& stage)
{
    auto viewModel = make<SampleHelporaViewModel>(*this);
    startSupportModule(stage, OLUIMainFactoryHelporaImpl(supportModuleFactories(), viewModel), *viewModel);
    addIncomingConnectionEvents(*outsideEvents, *connections, *this);
    return viewModel;
}

std::shared_ptr<SamplePromptaidViewModel> SampleModuleHost::startPromptaid(Stage& stage)
{
    auto viewModel = make<SamplePromptaidViewModel>(*this);
    viewModel->didSendRequest.listen(this, [this] {
        if (connections->connections.get().empty())
            connections->waitForSupporter({.name = u"Tomas Lind"_s});
    });
    startSupportModule(stage, OLUIMainFactoryPromptaidImpl(supportModuleFactories(), viewModel->factory()), *viewModel);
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
    run(stage, mainUI, *viewModel);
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

void SampleModuleHost::startSupportModule(Stage& stage, const OLUIMainFactoryHelpora& root,
                                          const OLMainWindowModuleViewModel& window)
{
    outsideEvents->invitationAccepted.listen(this, [this](SampleOutsideEvents::Invitation, const QString& sender) {
        connections->controlComputer({.name = sender});
    });
    const auto mainUI = root.createMainUI(grabbingConfiguration, messageBoxFactory, feedbackWindowControllerFactory,
                                          preferencesMediator, accountPictureLoaderFactory);
    run(stage, mainUI, window);
    mainUI->activate();
}

void SampleModuleHost::run(Stage& stage, const std::shared_ptr<MainUserInterface>& mainUI,
                           const OLMainWindowModuleViewModel& window)
{
    UISessionServices services = SampleConnections::sampleServices();
    services.grabbingConfiguration = grabbingConfiguration;
    services.preferencesMediator = preferencesMediator;
    services.feedbackWindowControllerFactory = feedbackWindowControllerFactory;
    connections = make<SampleConnections>(services);
    connections->isSignedIn = false;
    stage.onClose(weakCallback(connections.get(), &SampleConnections::endAll));

    addNetworkEvent(*outsideEvents, *connections, statusViewModel);
    addPartnerEvents(*outsideEvents, *connections);
    addMainWindowEvents(*outsideEvents, *mainUI, window.visibilityViewModel);

    userInterface = mainUI;
    drive(stage, mainUI);
}

} // namespace ol::sample
