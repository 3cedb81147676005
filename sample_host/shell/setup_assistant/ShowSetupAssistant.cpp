/*
 * Picks the factory that fits the edition, lets the stage hold the assistant it creates, and
 * activates that assistant. A single teardown callback serves both ways out: the end of the scene
 * and the assistant's own finish.
 */
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"

#include "core_ui/windows/Application.h"

namespace ol::sample {

namespace {

class SampleSetupAssistantViewModel final : public OLUISetupAssistantViewModel {
public:
    void terminateApp() override { Application::terminate(); }
};

} // namespace

void showSetupAssistant(Stage& stage, Edition edition, OLUISetupAssistant::FinishedCallback finished)
{
    const auto newViewModel = [] { return make<SampleSetupAssistantViewModel>(); };
    const auto assistant = stage.keep(edition == Edition::Keeper
                                          ? OLUISetupAssistantFactoryKeeper{{newViewModel}}.createSetupAssistantUI()
                                          : OLUISetupAssistantFactoryPrime{{newViewModel}}.createSetupAssistantUI());

    // Bound weakly, so that the handler which the assistant is given below does not itself keep
    // the assistant alive.
    const auto teardown = weakCallback(assistant.get(), &OLUISetupAssistant::teardown);
    stage.onClose(teardown);
    assistant->activate([teardown, finished](const std::optional<QString>& password) {
        teardown();
        finished(password);
    });
}

} // namespace ol::sample
