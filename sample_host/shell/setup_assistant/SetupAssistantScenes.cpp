#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"

#include <QMenuBar>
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

/// The reduced menu bar offers help while the assistant runs.
void showHelpMenu(Stage& stage)
{
    const auto* bar = showPane(stage, 0)->findChild<QMenuBar*>();
    QAction* help = bar->actions().last();
    MainMenu::helpMenu()->popUp(bar->mapToGlobal(bar->actionGeometry(help).bottomLeft()));
}

const Scenes scenes{
    {u"shell/setup_assistant/welcome"_s, [](Stage& stage) { showPane(stage, 0); }},
    {u"shell/setup_assistant/password"_s, [](Stage& stage) { showPane(stage, 1); }},
    {u"shell/setup_assistant/password_refused"_s, [](Stage& stage) { showPane(stage, 1)->defaultButton()->click(); }},
    {u"shell/setup_assistant/finish"_s, [](Stage& stage) { showPane(stage, 2); }},
    {u"shell/setup_assistant/help_menu"_s, showHelpMenu},
    {u"shell/setup_assistant/keeper"_s, [](Stage& stage) { showSetupAssistant(stage, Edition::Keeper); }},
};

} // namespace

} // namespace ol::sample
