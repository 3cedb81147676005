#pragma once

#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLMenuItem.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/remote_control/SampleRemoteControlWindow.h"
#include "session_windows/remote_control/toolbar/SessionToolbarTexts.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

namespace ol::test {

/// The sample remote screen in a client window that is wide enough for the whole toolbar.
class RemoteControlTest : public UiTest {
protected:
    struct MenuButton {
        QString identifier;
        int segment;
    };
    static inline const MenuButton Actions{u"tools"_s, 0}, View{u"tools"_s, 1}, Communicate{u"tools"_s, 2},
        Tools{u"tools"_s, 3}, Files{u"filetransfer"_s, 0}, Touch{u"winUIEvent"_s, 0}, Taskchains{u"taskchains"_s, 0},
        Scripts{u"scripts"_s, 0};

    void connect()
    {
        host->install();
        host->screen->connectDirectly();
        settle();
    }

    OLWindow* window() const { return host->clientWindow->window(); }
    OLToolbar* toolbar() const { return toolbarOf(window()); }
    OLMenu& menu(const MenuButton& button) const
    {
        return *toolbarButton(toolbar(), button.identifier, button.segment)->pullDownMenu();
    }
    void choose(const MenuButton& button, const QStringList& path) const
    {
        chooseMenuItem(menu(button), path);
        settle();
    }
    QString notice() const { return commands.lastNotice(); }

    const std::shared_ptr<sample::SampleRemoteControlWindow> host = make<sample::SampleRemoteControlWindow>();
    sample::SampleSessionCommands& commands = *host->screen->commands;
    OLToolbarViewModelComposition& models = *host->screen->toolbar;
    OLRemoteMonitorViewModel& monitors = *models.remoteMonitorViewModel;
};

} // namespace ol::test
