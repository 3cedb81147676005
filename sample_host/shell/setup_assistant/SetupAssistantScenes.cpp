/*
 * Registers named scenes that show the setup assistant at a given pane, with an open menu or in
 * its Keeper edition. Each entry pairs a path with a function that brings a stage into that state.
 * Most go through `showPane`, which opens the assistant and steps forward from its first pane.
 */
#include "core_ui/desktop/DesktopTexts.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/shell/host/SceneSteps.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"

#include <QMenuBar>
#include <QPushButton>

namespace ol::sample {

namespace {

OLWindow* showPane(Stage& stage, int index, Edition edition = Edition::Prime)
{
    showSetupAssistant(stage, edition);
    // Takes the last window in the list, so the assistant must be the newest one. The cast below
    // is unchecked and relies on that too.
    OLWindow* window = Application::windows().last();
    const auto controller = std::static_pointer_cast<OLSetupAssistantWindowController>(window->windowController());
    // The panes are reached one by one: index 0 stays on the welcome pane, and index 2 moves
    // twice, past the password to the finish.
    for (int pane = 0; pane < index; ++pane)
        controller->moveToNextPane();
    return window;
}

enum class BarMenu { Application, Help };

/// The reduced menu bar offers the application's menu and, in Prime, help while the assistant runs.
auto menu(Edition edition, BarMenu shown)
{
    // Captures by value, because the scene runs long after `menu` has returned.
    return [=](Stage& stage) {
        const auto* bar = showPane(stage, 0, edition)->findChild<QMenuBar*>();
        // Picks by position: the application's menu has to be first in the bar and help last.
        openMenu(bar, shown == BarMenu::Help ? bar->actions().constLast() : bar->actions().constFirst());
    };
}

void showKeeperStatusMenu(Stage& stage)
{
    showSetupAssistant(stage, Edition::Keeper);
    // Lets the stage settle before the press, which needs the status item to be there.
    stage.settle();
    press(L10nGlobal::IDS_STATUS_ITEM_MENU);
}

// `password_refused` clicks the default button without typing a password first.
const Scenes scenes{
    {u"shell/setup_assistant/welcome"_s, [](Stage& stage) { showPane(stage, 0); }},
    {u"shell/setup_assistant/password"_s, [](Stage& stage) { showPane(stage, 1); }},
    {u"shell/setup_assistant/password_refused"_s, [](Stage& stage) { showPane(stage, 1)->defaultButton()->click(); }},
    {u"shell/setup_assistant/finish"_s, [](Stage& stage) { showPane(stage, 2); }},
    {u"shell/setup_assistant/menu"_s, menu(Edition::Prime, BarMenu::Application)},
    {u"shell/setup_assistant/help_menu"_s, menu(Edition::Prime, BarMenu::Help)},
    {u"shell/setup_assistant/keeper"_s, [](Stage& stage) { showSetupAssistant(stage, Edition::Keeper); }},
    {u"shell/setup_assistant/keeper/menu"_s, menu(Edition::Keeper, BarMenu::Application)},
    {u"shell/setup_assistant/keeper/status_menu"_s, showKeeperStatusMenu},
};

} // namespace

} // namespace ol::sample
