#pragma once

#include "core_ui/windows/Application.h"
#include "foundation/Event.h"
#include "sample_host/dialogs/request_help/SampleRequestHelpViewModel.h"
#include "sample_host/shell/host/SampleHost.h"
#include "view_models/shell/main_windows/OLMainWindowHOViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowKeeperViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowMGViewModel.h"
#include "view_models/shell/main_windows/OLMainWindowPromptaidViewModel.h"

namespace ol::sample {

/// The view model of a module's main window, with what all of them have. It is not customised.
template <std::derived_from<OLMainWindowModuleViewModel> ViewModel>
class SampleModuleViewModel : public ViewModel {
public:
    explicit SampleModuleViewModel(const SampleHost& host)
    {
        using Customization = typename decltype(ViewModel::customizationProperties)::element_type;
        this->statusViewModel = host.statusViewModel;
        this->visibilityViewModel = make<OLMainWindowVisibilityViewModel>();
        this->customizationProperties = make<Customization>();
        observe(
            host.statusViewModel.get(),
            [customization = this->customizationProperties] { return customization->hasCustomProperties.get(); },
            [&isLight = host.statusViewModel->standsOnLightGround](bool isCustom) { isLight.set(isCustom); });
    }

    void terminateApp() override { Application::terminate(); }
};

class SampleHelporaViewModel : public SampleModuleViewModel<OLMainWindowHOViewModel> {
public:
    explicit SampleHelporaViewModel(const SampleHost& host);
};

class SampleHostInfoStateViewModel : public OLHostInfoStateViewModel {
public:
    void saveState() override { savedShowInfoWindow = showInfoWindow.get(); }

    /// What a real host would find at its next start.
    std::optional<bool> savedShowInfoWindow;
};

class SampleKeeperViewModel : public SampleModuleViewModel<OLMainWindowKeeperViewModel> {
public:
    explicit SampleKeeperViewModel(const SampleHost& host);

    const std::shared_ptr<SampleHostInfoStateViewModel> hostInfoState = make<SampleHostInfoStateViewModel>();
};

class SampleMeetgateViewModel : public SampleModuleViewModel<OLMainWindowMGViewModel> {
public:
    SampleMeetgateViewModel(const SampleHost& host, std::shared_ptr<OLMainWindowMeetingJoinViewModel> join);
};

/// A service queue that asks for a description. Create it with `make()`.
class SamplePromptaidViewModel : public Object, public SampleModuleViewModel<OLMainWindowPromptaidViewModel> {
public:
    explicit SamplePromptaidViewModel(const SampleHost& host);

    /// Hands out this object.
    OLMainWindowPromptaidViewModelFactory factory();

    void readyToConnect() override;
    /// Fails while the computer is not online, and else reports the user's name.
    void initializeSupportSession(Completion<OLMainWindowPromptaidError> completion) override;
    /// Always refused in the end.
    bool tryRequestNewSessionId(Completion<OLMainWindowPromptaidTryRequestNewSessionIdError> completion) override;
    void updateSessionName(const QString& name) override;
    void updateSessionName(const QString& name, const std::optional<QString>& description) override;
    void startChat() override { m_chat->startChat(); }

    /// A host that listens opens the waiting room.
    Event<> didSendRequest;

private:
    const std::shared_ptr<SampleStatusViewModel> m_status;
    const std::shared_ptr<SampleRequestHelpViewModel> m_chat = make<SampleRequestHelpViewModel>();
};

} // namespace ol::sample
