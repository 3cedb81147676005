/*
 * Puts three pieces of desktop integration on show: notification popups, a status item with a
 * menu, and dock tile icons. The first two make their objects through the Stage and never call
 * Stage::show, while the dock tiles are rendered to images and shown in a row.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/system/DockTileIcon.h"
#include "core_ui/desktop/system/NotificationPopups.h"
#include "core_ui/desktop/system/SystemStatusItem.h"
#include "core_ui/layout/Layout.h"
#include "sample_host/support/Scene.h"

#include <QApplication>
#include <QMenu>

namespace ol::sample {

namespace {

void showNotifications(Stage& stage)
{
    const auto popups = stage.make<NotificationPopups>();
    popups->show({.key = u"sign-in"_s, .title = u"Orvalink"_s, .text = u"Tomas Lind"_s});
    popups->show({.key = u"case"_s,
                  .title = u"A service case was assigned to you"_s,
                  .text = u"Mara Okafor: The label printer in the warehouse has stopped since this morning’s update, "
                          "and forty parcels are waiting to go out before noon."_s});
}

void showStatusItem(Stage& stage)
{
    const auto menu = stage.make<QMenu>();
    // Choosing this entry really ends the sample host, as it is connected to the running
    // application's quit.
    menu->addAction(u"Quit"_s, qApp, &QApplication::quit);
    const auto item = stage.make<SystemStatusItem>();
    item->setToolTip(u"Orvalink Keeper"_s);
    item->setMenu(menu.get());
}

void showDockTiles(Stage& stage)
{
    const auto tile = [](const DockTileMarks& marks) {
        return ui::imageView(dockTileIcon(applicationIcon(), marks), 64);
    };
    // The five tiles step through the marks: a short text, a longer text, the numbers 0 and 40
    // without text, and finally a text together with 100.
    stage.show(ui::Row{tile({u"3"_s, {}}), tile({u"128"_s, {}}), tile({{}, 0}), tile({{}, 40}), tile({u"2"_s, 100})}
                   .gap(Gap::Window)
                   .margins(Gap::Window)
                   .widget());
}

const Scenes scenes{
    {"core_ui/desktop/notifications", showNotifications},
    {"core_ui/desktop/status_item", showStatusItem},
    {"core_ui/desktop/dock_tile", showDockTiles},
};

} // namespace

} // namespace ol::sample
