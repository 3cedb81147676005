/*
 * Covers menus from their description to their behaviour on screen: popped up, as submenus, in
 * menu bars and under buttons. Items take their title, state and visibility from observables or
 * functions, and choosing one runs its action without changing that state. Several tests end an
 * owner or drop a menu early to pin down who keeps whom alive. The main menu is shared by all menu
 * bars, so tests that set it also clear it again.
 */
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenuBar.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace ol::test {
namespace {

using MenuTest = UiTest;

struct Controller : Object {
    // An item without a represented string leaves an empty entry, so the number of choices still
    // shows.
    void choose(const OLMenuItem& sender) { chosen.append(sender.representedObject<QString>().value_or(QString())); }

    QStringList chosen;
};

TEST_F(MenuTest, ItemsFollowTheirModelAndNeverTheClick)
{
    Observable<bool> checked{false};
    Observable<bool> hidden{false};
    int clicks = 0;
    const auto menu = makeMenu(
        nullptr, {
                     {.title = u"R&D <b>x</b>"_s, .checked = checked, .mixed = true, .action = [&] { ++clicks; }},
                     menuSeparator(),
                     {.title = u"Other"_s, .hidden = hidden},
                 });
    const OLMenuItem* item = menu->items().first();
    // The doubled ampersand makes Qt show a literal one instead of underlining the next letter as
    // a mnemonic.
    EXPECT_EQ(item->text(), u"R&&D <b>x</b>"_s);
    EXPECT_EQ(item->state(), MenuItemState::Mixed);

    chooseMenuItem(*menu, {item->title()});
    EXPECT_EQ(clicks, 1);
    // The observable is still false, and a click alone does not check the item.
    EXPECT_FALSE(item->isChecked());

    checked.set(true);
    hidden.set(true);
    EXPECT_TRUE(item->isChecked());
    // With "Other" hidden, the separator has nothing left to separate and goes too.
    EXPECT_EQ(menuTitles(*menu), QStringList{item->title()});
}

TEST_F(MenuTest, NeedsUpdateRunsOnceForEachOpening)
{
    const auto controller = make<Controller>();
    int openings = 0;
    const auto fill = [&](OLMenu& menu) {
        // Each run stores a new number in the item, so the choices recorded later tell how often
        // the menu was filled.
        menu.setItems(
            {{.title = u"Monitor"_s, .representedObject = QString::number(++openings), .action = &Controller::choose}});
    };
    const auto menu = makeMenu(controller.get(), {{.title = u"Monitors"_s, .needsUpdate = fill}});

    chooseMenuItem(*menu, {u"Monitors"_s, u"Monitor"_s});
    // Opening the submenu directly must fill it again, just as opening it through its parent did.
    chooseMenuItem(*menu->items().first()->submenu(), {u"Monitor"_s});
    EXPECT_EQ(controller->chosen, (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(MenuTest, DoesNotOpenOrHoldAnythingWhenAllItemsAreHidden)
{
    bool isHidden = false;
    const auto menu = makeMenu(nullptr, {{.title = u"Delete"_s, .hidden = [&] { return isHidden; }}, menuSeparator()});
    const auto controller = make<Controller>();

    // A plain variable sends no notification, so the menu has to ask its items again when it is
    // about to open.
    isHidden = true;
    EXPECT_FALSE(menu->popUp({}, controller));
    EXPECT_EQ(openMenu(), nullptr);
    // A popup that fails must not keep the reference it was given.
    EXPECT_EQ(controller.use_count(), 1);
}

TEST_F(MenuTest, PopUpKeepsItsControllerThroughAModalActionAndThenLetsGo)
{
    auto controller = make<Controller>();
    const std::weak_ptr weak = controller;
    bool wasAlive = false;
    const auto runModalLoop = [&] {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        wasAlive = !weak.expired();
    };
    // The pointer to the menu is a temporary and the controller is released right after, so the
    // open popup has to keep both alive until the action is done, even while that action runs an
    // event loop of its own.
    makeMenu(controller.get(), {{.title = u"Delete"_s, .action = runModalLoop}})->popUp({}, controller);
    controller.reset();

    chooseOpenMenuItem({u"Delete"_s});
    EXPECT_TRUE(wasAlive);
    // The reference may be released only after further events, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return weak.expired(); }));
}

TEST_F(MenuTest, ClosesAndFallsSilentWhenItsOwnerGoes)
{
    auto controller = make<Controller>();
    Observable<QString> title{u"Before"_s};
    int clicks = 0;
    const auto menu = makeMenu(controller.get(), {{.title = title, .action = [&] { ++clicks; }}});
    // No controller is passed here, so nothing keeps the owner alive and the reset destroys it.
    menu->popUp({});

    controller.reset();
    title.set(u"After"_s);
    EXPECT_FALSE(menu->isVisible());
    // The old title still finds the item, because the change to "After" came once the owner was
    // gone.
    chooseMenuItem(*menu, {u"Before"_s});
    EXPECT_EQ(clicks, 0);
}

TEST_F(MenuTest, EveryMenuBarFollowsTheMainMenu)
{
    int refreshes = 0;
    OLMenuBar early;
    EXPECT_EQ(early.sizeHint().height(), 0);
    const auto main = makeMenu(nullptr, {{.title = u"Edit"_s, .tag = 20}, {.title = u"Help"_s}});
    MainMenu::set(main);
    QWidget window;
    const auto* late = new OLMenuBar(&window);

    const auto files =
        makeMenu(nullptr, {{.title = u"Refresh"_s, .shortcut = Qt::Key_F5, .action = [&] { ++refreshes; }}});
    // No item has the tag 21, so nothing is inserted and the same submenu can be used again below.
    EXPECT_EQ(main->insertItemAfterTag(21, {.title = u"Files"_s, .submenu = files}), nullptr);
    OLMenuItem* inserted = main->insertItemAfterTag(20, {.title = u"Files"_s, .submenu = files});
    EXPECT_EQ(early.actions().indexOf(inserted), 1);
    EXPECT_EQ(late->actions(), early.actions());

    window.show();
    // Shortcuts reach only an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(refreshes, 1);

    main->removeItem(inserted);
    // The files menu still exists, but outside the main menu its shortcut must do nothing.
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(refreshes, 1);
    MainMenu::set(nullptr);
    EXPECT_TRUE(late->actions().isEmpty());
}

TEST_F(MenuTest, AMenuOfTheBarWithNothingToShowDoesNotStayOpen)
{
    Observable<bool> hidden{true};
    const auto extras = makeMenu(nullptr, {{.title = u"Record"_s, .hidden = hidden}, menuSeparator()});
    MainMenu::set(makeMenu(nullptr, {{.title = u"Extras"_s, .submenu = extras}}));
    OLMenuBar bar;
    bar.show();

    // The second round shows that the same menu does stay open once it has an item, so the first
    // does not pass merely because menus never open.
    for (const bool isHidden : {true, false}) {
        hidden.set(isHidden);
        bar.setActiveAction(bar.actions().constFirst());
        settle();
        EXPECT_NE(extras->isVisible(), isHidden);
    }
    extras->hide();
    MainMenu::set(nullptr);
}

TEST_F(MenuTest, AnItemShowsItsViewAndTakesItAlong)
{
    const QPointer view = new QWidget;
    view->setMinimumSize(300, 60);
    const auto menu = makeMenu(nullptr, {{.view = view}});
    ASSERT_TRUE(menu->popUp({}));
    EXPECT_TRUE(view->isVisible());
    EXPECT_GE(menu->width(), 300);

    menu->close();
    menu->setItems({});
    // Removing the item gives up its view, possibly only on a later event, so the test polls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
}

TEST_F(MenuTest, PullDownButtonAsksForItsMenuEachTime)
{
    OLPullDownButton button(u"Add"_s);
    std::shared_ptr<OLMenu> next;
    button.setMenuProvider([&] { return next; });
    button.show();
    // Without a menu from the provider the button opens nothing.
    EXPECT_EQ(dropMenu(&button), nullptr);

    next = makeMenu(nullptr, {{.title = u"Group"_s}});
    EXPECT_EQ(dropMenu(&button), next.get());
    next->close();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(openMenu(), next.get());
    next->close();
}

TEST_F(MenuTest, PullDownMenuHangsFromTheEdgeThatKeepsItInTheWindow)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QWidget window;
        window.setLayoutDirection(direction);
        auto* layout = new QHBoxLayout(&window);
        auto* leading = new OLPullDownButton(u"Add"_s);
        auto* trailing = new OLPullDownButton(u"Go"_s);
        layout->addWidget(leading);
        layout->addStretch();
        layout->addWidget(trailing);
        // The title is wider than the buttons, so aligning left edges and aligning right edges
        // give different places.
        const auto menu = makeMenu(nullptr, {{.title = u"An item much wider than either button"_s}});
        leading->setPullDownMenu(menu);
        trailing->setPullDownMenu(menu);
        QRect frame(0, 0, 600, 80);
        // Centring the window keeps the screen's edges from moving the menu.
        frame.moveCenter(window.screen()->availableGeometry().center());
        window.setGeometry(frame);
        window.show();

        const bool isLeftToRight = direction == Qt::LeftToRight;
        for (OLPullDownButton* button : {leading, trailing}) {
            ASSERT_EQ(dropMenu(button), menu.get());
            const QRect box(button->mapToGlobal(QPoint()), button->size());
            // The button on the left aligns left edges, the one on the right aligns right edges.
            // From right to left the leading button is on the right: true == false picks the
            // second branch.
            if ((button == leading) == isLeftToRight)
                EXPECT_EQ(menu->geometry().left(), box.left());
            else
                EXPECT_EQ(menu->geometry().right(), box.right());
            EXPECT_GT(menu->geometry().top(), box.bottom());
            menu->close();
        }
    }
}

} // namespace
} // namespace ol::test
