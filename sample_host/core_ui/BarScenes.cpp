/*
 * Shows menus, toolbars and a touch bar that all work on one small piece of state. Each scene
 * makes a Bars object on the stage, lets it build the controls, puts them into a window and
 * usually opens one of the menus. Choices end up in a status text, which the label in the window
 * repeats, while the scaling entries and the dashboard buttons change a flag that their own check
 * marks or toggles follow. Menus are opened only after the stage has settled.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLMenuBar.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/touch_bar/OLTouchBarStrip.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

namespace {

/// Menus and bars over a little state, in a window that says what was chosen last.
class Bars : public Object {
public:
    // The window holds just the status label; the caller adds the bars to the window that is
    // returned.
    OLWindow* show(Stage& stage, QSize size)
    {
        QLabel* status = ui::centeredText(ui::caption());
        // The label is the owner given to observe(), not this object, because the callback writes
        // to the label.
        observe(status, m_status, [status](const QString& text) { status->setText(text); });
        OLWindow* window = stage.show(status, size)->window();
        // Keeps the window from being narrowed below the width the scene asked for, which decides
        // how much of a toolbar fits.
        window->setMinimumWidth(size.width());
        return window;
    }

    // Covers the different kinds of entry: checked, mixed, disabled with a tooltip, nested, and
    // with an icon and shortcut. showPullDowns() selects an entry by its index, so inserting one
    // above "Resolution" changes what that scene shows.
    std::shared_ptr<OLMenu> viewMenu()
    {
        // Makes a pair that behaves like radio buttons. Each entry compares the one flag with its
        // own value, so exactly one is checked: with m_fitsWindow true it is "Fit to window". The
        // check is a function, not a value, so that it can follow later changes.
        const auto scaling = [this](const QString& title, bool fits) {
            return MenuEntry{.title = title,
                             .checked = [this, fits] { return m_fitsWindow.get() == fits; },
                             .action = [this, fits] { m_fitsWindow.set(fits); }};
        };
        return makeMenu(this,
                        {
                            scaling(u"Fit to window"_s, true),
                            scaling(u"Original size"_s, false),
                            menuSeparator(),
                            {.title = u"Resolution"_s,
                             .items = {{.title = u"1920 x 1080"_s, .checked = true, .action = &Bars::reportItem},
                                       {.title = u"1366 x 768"_s, .mixed = true, .action = &Bars::reportItem},
                                       {.title = u"1024 x 768"_s, .action = &Bars::reportItem}}},
                            {.title = u"Black screen"_s, .toolTip = u"The service is not running."_s, .enabled = false},
                            menuSeparator(),
                            {.title = u"Refresh"_s,
                             .icon = icon(u"refresh"_s),
                             .shortcut = Qt::Key_F5,
                             .action = &Bars::reportItem},
                        });
    }

    // Every entry only reports its title, so the menu needs no further handling. An empty list
    // gives an empty menu.
    std::shared_ptr<OLMenu> menuOf(const QStringList& titles)
    {
        const auto menu = makeMenu(this);
        for (const QString& title : titles)
            menu->addItem({.title = title, .action = &Bars::reportItem});
        return menu;
    }

    // "Connect" is a button in two segments: the first has only a label and relies on the item's
    // action, the second brings a menu of its own.
    OLToolbar* mainToolbar()
    {
        return new OLToolbar(this,
                             {
                                 toolbarFlexibleSpace(),
                                 command(u"Permissions"_s, u"shield"_s),
                                 command(u"Update"_s, u"system_update_alt"_s),
                                 {.type = ToolbarItemType::View, .view = ui::textField(u"Partner"_s), .width = 120},
                                 {.identifier = u"Connect"_s,
                                  .type = ToolbarItemType::Segmented,
                                  .action = &Bars::reportButton,
                                  .segments = {{.label = u"Connect"_s},
                                               {.tooltip = u"Ways to connect"_s,
                                                .menu = menuOf({u"Remote control"_s, u"File transfer"_s})}}},
                             });
    }

    // The scenes find the segmented item by its identifier "tools" and its segments by position,
    // so both must stay as they are. Its priority of 1000 and the -1000 of "Scripts" are the two
    // extremes for when the width runs short. One script title contains an ampersand and tags,
    // characters that Qt may otherwise take for a mnemonic or rich text.
    OLToolbar* sessionToolbar()
    {
        return new OLToolbar(
            this,
            {
                {.type = ToolbarItemType::Label, .label = u"Workstation 2"_s},
                {.identifier = u"Close"_s,
                 .label = u"Close"_s,
                 .image = icon(u"close"_s, ColorRole::Bad),
                 .action = &Bars::reportButton},
                toolbarFlexibleSpace(),
                {.label = u"Ctrl-Alt-Del"_s,
                 .disabledTooltip = u"The partner does not allow it."_s,
                 .image = icon(u"keyboard"_s),
                 .enabled = false},
                {.label = u"Dashboard"_s,
                 .image = icon(u"dashboard"_s),
                 .toggled = m_showsDashboard,
                 .action = &Bars::toggleDashboard},
                {.identifier = u"tools"_s,
                 .type = ToolbarItemType::Segmented,
                 .visibilityPriority = 1000,
                 .segments =
                     {{.label = u"Actions"_s, .image = icon(u"bolt"_s), .menu = menuOf({u"Lock"_s, u"Restart"_s})},
                      {.label = u"View"_s, .image = icon(u"visibility"_s), .menu = viewMenu()},
                      {.label = u"Talk"_s, .image = icon(u"forum"_s), .menu = menuOf({u"Chat"_s, u"Call"_s})}}},
                command(u"Comment"_s, u"comment"_s),
                toolbarFlexibleSpace(),
                {.label = u"Scripts"_s,
                 .image = icon(u"code"_s),
                 .visibilityPriority = -1000,
                 .menu = menuOf({u"Empty the caches"_s, u"R&D <b>setup</b>"_s})},
                command(u"Next monitor"_s, u"desktop_windows"_s),
            });
    }

    // The dashboard button is given the same observable and action as the one in sessionToolbar(),
    // so the two cannot disagree about the state.
    OLTouchBar makeTouchBar()
    {
        return {
            .owner = this,
            .items = {
                {.identifier = u"Lock"_s, .title = u"Lock"_s, .image = icon(u"lock"_s), .action = &Bars::reportButton},
                {.title = u"Dashboard"_s,
                 .image = icon(u"dashboard"_s),
                 .toggled = m_showsDashboard,
                 .action = &Bars::toggleDashboard},
                {.title = u"Chat"_s, .image = icon(u"chat"_s), .enabled = false},
                {.identifier = u"Feedback"_s, .title = u"Feedback"_s, .action = &Bars::reportButton}}};
    }

private:
    // The name serves as identifier and label at once, so the status line reports exactly what the
    // button says.
    OLToolbarItemParameter command(const QString& name, const QString& glyph)
    {
        return {.identifier = name, .label = name, .image = icon(glyph), .action = &Bars::reportButton};
    }

    void reportItem(const OLMenuItem& sender) { m_status.set(u"You chose "_s + sender.title()); }
    // Reports the identifier, not the label, so an item that uses this action has to set one.
    void reportButton(const ToolbarSender& sender) { m_status.set(u"You pressed "_s + sender.identifier); }
    void toggleDashboard() { m_showsDashboard.set(!m_showsDashboard.get()); }

    Observable<QString> m_status{u"Choose a command."_s};
    Observable<bool> m_fitsWindow{true};
    // Starts as true, so the dashboard buttons are first shown switched on.
    Observable<bool> m_showsDashboard{true};
};

// Installs the main menu before the menu bar is created and opens "View" in it.
void showMainMenu(Stage& stage)
{
    const auto bars = stage.make<Bars>();
    MainMenu::set(makeMenu(bars.get(), {{.title = u"Orvalink"_s, .submenu = bars->menuOf({u"About"_s, u"Quit"_s})},
                                        {.title = u"View"_s, .submenu = bars->viewMenu()},
                                        {.title = u"Help"_s, .submenu = bars->menuOf({u"Web site"_s})}}));
    // The main menu is not tied to the window, so it has to be taken away when the scene closes,
    // or it would remain set for the next one.
    stage.onClose([] { MainMenu::set(nullptr); });

    OLWindow* window = bars->show(stage, {720, 260});
    auto* menuBar = new OLMenuBar;
    window->setMenuBar(menuBar);
    window->setToolbar(bars->mainToolbar());
    stage.settle();
    // The menus are in the order given above, so index 1 is "View".
    menuBar->setActiveAction(menuBar->actions().at(1));
}

// Puts two pull-down buttons side by side, one with an icon and one with a title only, and opens
// the second.
void showPullDowns(Stage& stage)
{
    const auto bars = stage.make<Bars>();
    auto* add = new OLPullDownButton(u"Add"_s, icon(u"add"_s));
    add->setPullDownMenu(bars->menuOf({u"Add a computer"_s, u"Add a contact"_s, u"Add a group"_s}));
    auto* view = new OLPullDownButton(u"View"_s);
    view->setPullDownMenu(bars->viewMenu());

    stage.show(ui::Page{ui::Row{add, view, ui::stretch}, ui::stretch}, {520, 320});
    stage.settle();
    view->popUp();
    // Done once the menu is open. Counting the separator, index 3 is "Resolution", the entry with
    // a nested menu.
    view->pullDownMenu()->setActiveAction(view->pullDownMenu()->items().at(3));
}

// The width decides what the scene is about: the same toolbar is shown at 860 and, to make it
// overflow, at 400. It is returned so that the caller can open one of its menus after the layout
// has settled.
OLToolbar* showToolbar(Stage& stage, int width)
{
    const auto bars = stage.make<Bars>();
    OLToolbar* toolbar = bars->sessionToolbar();
    OLWindow* window = bars->show(stage, {width, 260});
    window->setToolbar(toolbar);
    stage.settle();
    return toolbar;
}

// Puts the touch bar's items into a strip at the foot of an ordinary window, so the scene does not
// depend on touch bar hardware.
void showTouchBar(Stage& stage)
{
    const auto bars = stage.make<Bars>();
    bars->show(stage, {520, 200})->setFooter(new OLTouchBarStrip(bars->makeTouchBar()));
}

// In the toolbar scene, button 1 of "tools" is the "View" segment, between "Actions" and "Talk".
const Scenes scenes{
    {u"core_ui/main-menu"_s, showMainMenu},
    {u"core_ui/pull-down"_s, showPullDowns},
    {u"core_ui/toolbar"_s, [](Stage& stage) { showToolbar(stage, 860)->item(u"tools"_s)->buttons().at(1)->popUp(); }},
    {u"core_ui/toolbar-overflow"_s, [](Stage& stage) { showToolbar(stage, 400)->overflowButton()->popUp(); }},
    {u"core_ui/touch-bar"_s, showTouchBar},
};

} // namespace

} // namespace ol::sample
