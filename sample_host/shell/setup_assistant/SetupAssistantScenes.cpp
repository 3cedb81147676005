#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"

#include <QPushButton>

namespace ol::sample {

namespace {

OLWindow* showPane(Stage& stage, int index)
{
    showSetupAssistant(stage, Edition::Prime);
    OLWindow* window = Application::windows().last();
    const auto controller = std::static_pointer_cast<OLSetupAssistantWindowController>(window->windowController());
    for (int pane = 0; pane < index; ++pane)
        controller->moveToNextPane();
    return window;
}

const Scenes scenes{
    {u"shell/setup_assistant/welcome"_s, [](Stage& stage) { showPane(stage, 0); }},
    {u"shell/setup_assistant/password"_s, [](Stage& stage) { showPane(stage, 1); }},
    {u"shell/setup_assistant/password_refused"_s, [](Stage& stage) { showPane(stage, 1)->defaultButton()->click(); }},
    {u"shell/setup_assistant/finish"_s, [](Stage& stage) { showPane(stage, 2); }},
    {u"shell/setup_assistant/keeper"_s, [](Stage& stage) { showSetupAssistant(stage, Edition::Keeper); }},
};

} // namespace

} // namespace ol::sample
