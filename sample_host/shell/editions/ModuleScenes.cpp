#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/DesktopTexts.h"
#include "sample_host/shell/editions/SampleModuleHost.h"
#include "sample_host/shell/host/SceneSteps.h"
#include "sample_host/ui_base/SampleCustomization.h"
#include "shell/main_windows/ModuleWindowTexts.h"

#include <QMenuBar>

namespace ol::sample {

namespace {

std::shared_ptr<SampleHelporaViewModel> showHelpora(Stage& stage)
{
    return make<SampleModuleHost>()->startHelpora(stage);
}

void showConnectingHelpora(Stage& stage)
{
    const auto host = make<SampleModuleHost>();
    host->statusViewModel->connectivity.set(Connectivity::Connecting);
    host->rcViewModel->orvalinkId.set({});
    host->rcViewModel->orvalinkPassword.set({});
    host->startHelpora(stage);
}

void showRunningAlert(Stage& stage)
{
    showHelpora(stage)->visibilityViewModel->delegate.lock()->showRunningAlertForApp(u"Orvalink Keeper"_s);
}

std::shared_ptr<SampleKeeperViewModel> showKeeper(Stage& stage)
{
    auto viewModel = make<SampleModuleHost>()->startKeeper(stage);
    viewModel->visibilityViewModel->delegate.lock()->showMainWindow();
    return viewModel;
}

void showManagedKeeper(Stage& stage)
{
    const auto viewModel = showKeeper(stage);
    viewModel->passwordFieldHidden.set(true);
    viewModel->showsRequestHelpView.set(false);
    viewModel->updateViewModel->updateAvailable.set(true);
}

auto askingKeeperForHelp(Connectivity connectivity)
{
    return [connectivity](Stage& stage) {
        const auto host = make<SampleModuleHost>();
        host->statusViewModel->connectivity.set(connectivity);
        host->startKeeper(stage);
        host->userInterface->showMainWindow();
        press(L10nGlobal::IDS_KEEPER_REQUEST_HELP);
    };
}

void showKeeperStatusMenu(Stage& stage)
{
    make<SampleModuleHost>()->startKeeper(stage);
    stage.settle();
    press(L10nGlobal::IDS_STATUS_ITEM_MENU);
}

std::shared_ptr<SamplePromptaidViewModel> showPromptaid(Stage& stage)
{
    return make<SampleModuleHost>()->startPromptaid(stage);
}

void showPromptaidError(Stage& stage)
{
    const auto viewModel = showPromptaid(stage);
    stage.settle();
    viewModel->delegate.lock()->handleError(OLMainWindowPromptaidCaseError::Expired);
}

std::shared_ptr<SampleMeetgateViewModel> showMeetgate(Stage& stage)
{
    return make<SampleModuleHost>()->startMeetgate(stage);
}

/// Opens the menu at `index` in the bar of the edition that `start` starts, on a system that lacks permissions.
template <typename Start>
Scene menuScene(const QString& name, Start start, int index)
{
    return {name, [start, index](Stage& stage) {
                const auto host = make<SampleModuleHost>();
                *host->systemPermissions = {.checksAtStartup = false};
                std::invoke(start, *host, stage);
                host->userInterface->showMainWindow();
                stage.settle();

                const auto* bar = qobject_cast<QMenuBar*>(
                    host->userInterface->mainWindowControllerForAppDelegate()->window()->menuBar());
                openMenu(bar, bar->actions().at(index));
            }};
}

const Scenes scenes{
    {u"shell/helpora"_s, showHelpora},
    {u"shell/helpora/connecting"_s, showConnectingHelpora},
    {u"shell/helpora/beta"_s, [](Stage& stage) { showHelpora(stage)->betaLogoHidden.set(false); }},
    {u"shell/helpora/customized"_s, [](Stage& stage) { customize(*showHelpora(stage)->customizationProperties); }},
    {u"shell/helpora/already_running"_s, showRunningAlert},
    menuScene(u"shell/helpora/menu"_s, &SampleModuleHost::startHelpora, 0),
    menuScene(u"shell/helpora/help_menu"_s, &SampleModuleHost::startHelpora, 3),

    {u"shell/keeper"_s, showKeeper},
    {u"shell/keeper/customized"_s, [](Stage& stage) { customize(*showKeeper(stage)->customizationProperties); }},
    {u"shell/keeper/managed"_s, showManagedKeeper},
    {u"shell/keeper/request_help"_s, askingKeeperForHelp(Connectivity::Online)},
    {u"shell/keeper/help_unreachable"_s, askingKeeperForHelp(Connectivity::Offline)},
    {u"shell/keeper/status_menu"_s, showKeeperStatusMenu},
    menuScene(u"shell/keeper/menu"_s, &SampleModuleHost::startKeeper, 0),

    {u"shell/promptaid"_s, showPromptaid},
    {u"shell/promptaid/name_only"_s,
     [](Stage& stage) { showPromptaid(stage)->customizationProperties->isPromptaidDescriptionShown.set(false); }},
    {u"shell/promptaid/no_queue"_s,
     [](Stage& stage) { showPromptaid(stage)->customizationProperties->isServiceQueue.set(false); }},
    {u"shell/promptaid/customized"_s, [](Stage& stage) { customize(*showPromptaid(stage)->customizationProperties); }},
    {u"shell/promptaid/error"_s, showPromptaidError},

    {u"shell/meetgate"_s, showMeetgate},
    {u"shell/meetgate/customized"_s, [](Stage& stage) { customize(*showMeetgate(stage)->customizationProperties); }},
    menuScene(u"shell/meetgate/menu"_s, &SampleModuleHost::startMeetgate, 0),
    menuScene(u"shell/meetgate/edit_menu"_s, &SampleModuleHost::startMeetgate, 1),
    menuScene(u"shell/meetgate/window_menu"_s, &SampleModuleHost::startMeetgate, 2),
};

} // namespace

} // namespace ol::sample
