/*
 * Follows view controllers, window controllers and dialogs through loading, showing, closing and
 * release. Probe classes log their callbacks, so a test can check both which ones came and in what
 * order. Weak and guarded pointers show when a controller or widget really goes away, which is
 * sometimes at once and sometimes only after settle() has run the pending work. Closing through
 * windowHandle() stands for the user's close box, while close() on the controller is the program's
 * own request.
 */
#include "core_ui/controllers/OLDialogViewController.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLMainWindow.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/UiTest.h"

#include <QStackedWidget>
#include <QTest>
#include <QWindow>

namespace ol {
namespace {

using namespace test;
using testing::ElementsAre;
using ViewControllerTest = UiTest;
using WindowControllerTest = UiTest;
using DialogTest = UiTest;

// While agreesToCancel is false the base class never hears of the cancel, so the dialog stays
// open.
class DialogView : public probes::ViewProbe<OLDialogViewController> {
public:
    bool agreesToCancel = true;

    void closeDialogCancel() override
    {
        if (agreesToCancel)
            OLDialogViewController::closeDialogCancel();
    }

protected:
    void viewDidLoad() override { setDialogButtons(ui->ok, ui->cancel); }
};

TEST_F(ViewControllerTest, LoadsOnFirstUseAndHasAWindowOnlyWhileOnDisplay)
{
    const auto page = make<probes::View>();
    EXPECT_EQ(page->window(), nullptr);
    EXPECT_FALSE(page->isViewLoaded());

    const auto host = make<OLWindowController>();
    auto* pages = new QStackedWidget;
    // Asking for the view is what loads it; until here the page had neither a view nor a window.
    pages->addWidget(page->view());
    pages->addWidget(new QWidget);
    host->window()->setContent(pages);
    host->showWindow();
    EXPECT_EQ(page->window(), host->window());

    host->window()->miniaturize();
    settle();
    EXPECT_FALSE(host->isWindowVisible());
    host->showWindow();
    EXPECT_TRUE(host->isWindowVisible());
    // Minimising and coming back adds nothing to the log, so the page counts as on display
    // throughout.
    EXPECT_THAT(page->log, ElementsAre("load", "appear"));

    // The window stays open, but the page's view is no longer the one on top, and that alone makes
    // it disappear.
    pages->setCurrentIndex(1);
    EXPECT_EQ(page->window(), nullptr);
    EXPECT_THAT(page->log, ElementsAre("load", "appear", "disappear"));
}

TEST_F(ViewControllerTest, ViewOutlivesItsWindowAndGoesLateWithItsController)
{
    auto page = make<probes::View>();
    auto host = make<probes::Window>();
    host->showWindow();
    host->ui->root->layout()->addWidget(page->view());
    // A guarded pointer turns null when the field is deleted, so it tells whether the view still
    // exists.
    const QPointer<QWidget> field = page->ui->field;
    field->setFocus();
    settle();

    // The view sits inside this content, and Qt deletes children with their parent, yet the
    // controller's view has to survive.
    delete host->window()->content();
    ASSERT_TRUE(field);
    EXPECT_FALSE(page->isViewOnDisplay());

    host->window()->setContent(page->view());
    host.reset();
    settle();
    ASSERT_TRUE(field);

    page.reset();
    // The view outlasts its controller until pending work has run, so code still running inside it
    // does not lose its widgets at once.
    EXPECT_TRUE(field);
    settle();
    EXPECT_FALSE(field);
}

TEST_F(ViewControllerTest, ParentHoldsItsChildrenUntilTheyAreRemoved)
{
    const auto parent = make<probes::View>();
    auto child = make<probes::View>();
    parent->addChildViewController(child);
    parent->view()->layout()->addWidget(child->view());
    // The test gives up its own reference, so from here on only the parent keeps the child alive.
    const std::weak_ptr weakChild = std::exchange(child, nullptr);
    EXPECT_EQ(weakChild.lock()->parentViewController(), parent);

    parent->removeAllChildViewControllers();
    EXPECT_TRUE(weakChild.expired());
    EXPECT_EQ(parent->view()->layout()->count(), 4);
}

TEST_F(WindowControllerTest, OnlyTheUserIsRefusedAndEveryCloseIsToldOnce)
{
    const auto controller = make<probes::Window>();
    controller->agreesToClose = false;
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_FALSE(controller->isWindowLoaded());

    controller->close();
    // A window that was never loaded still reports its close, but only once. The controller is not
    // asked, although it would refuse, because the request comes from the program.
    controller->close();
    EXPECT_THAT(std::exchange(controller->log, {}), ElementsAre("will close"));

    controller->showWindow();
    controller->window()->windowHandle()->close();
    QTest::keyClick(controller->window(), Qt::Key_Escape);
    EXPECT_TRUE(controller->isWindowVisible());

    // The close box and Escape have both been refused by now. The log below holds two questions
    // for three attempts, and "will close" only for the one that succeeded.
    controller->agreesToClose = true;
    controller->window()->windowHandle()->close();
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_THAT(controller->log, ElementsAre("should close", "should close", "will close"));

    // A closed controller can be shown again.
    controller->showWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
}

TEST_F(WindowControllerTest, KeepsItselfUntilClosedAndGivesUpItsNumber)
{
    auto controller = probes::shownWindow();
    // The controller now holds a reference to itself, so it stays after the test drops its own and
    // until its window closes.
    controller->setInstance(controller);
    OLWindow* window = controller->window();
    const int number = window->windowNumber();
    const std::weak_ptr weak = std::exchange(controller, nullptr);
    EXPECT_EQ(Application::windowWithNumber(number), window);
    EXPECT_FALSE(weak.expired());

    window->windowHandle()->close();
    // The controller goes at once, within the close. Its number is looked up only after settle().
    EXPECT_TRUE(weak.expired());
    settle();
    EXPECT_EQ(Application::windowWithNumber(number), nullptr);
}

TEST_F(WindowControllerTest, HearsAWindowThatItLoadedWhileBeingConstructed)
{
    struct Eager : probes::Window {
        // The window is loaded while the constructor is still running, when no shared pointer owns
        // the object yet. The connection for closing has to work even so.
        Eager() { window(); }
    };
    const auto controller = make<Eager>();
    controller->window()->performClose();
    EXPECT_THAT(controller->log, ElementsAre("should close", "will close"));
}

TEST_F(WindowControllerTest, FixedWindowFollowsAWrappedLabel)
{
    const auto dialog = make<probes::Dialog>();
    dialog->window()->setContentWidth(300);
    dialog->showWindow();
    const QSize before = dialog->window()->size();
    QLabel* label = dialog->ui->label;

    label->setText(u"Many words on many lines. "_s.repeated(12));
    settle();
    EXPECT_EQ(dialog->window()->width(), 300);
    EXPECT_GT(dialog->window()->height(), before.height());
    // The label gets exactly the height its text needs at this width, so the window has grown by
    // the right amount.
    EXPECT_EQ(label->height(), label->heightForWidth(label->width()));

    label->setText(u"Short"_s);
    settle();
    // The window also has to shrink again, back to the size it had before the long text.
    EXPECT_EQ(dialog->window()->size(), before);
}

TEST_F(WindowControllerTest, BarsKeepTheirOrderAndLeaveTheContentItsSize)
{
    const auto controller = make<probes::Window>();
    OLWindow* window = controller->window();
    // The bars are set from the bottom up, so their places cannot come from the order of these
    // calls. The content size is set while they are present and must not include them.
    window->setFooter(new QLabel(u"Footer"_s));
    window->setToolbar(new QLabel(u"Toolbar"_s));
    window->setMenuBar(new QLabel(u"Menu"_s));
    window->setContentSize({500, 400});
    controller->showWindow();
    // Qt hides a window when its flags change, so the level is changed after showing to check that
    // the window is still on the screen.
    window->setLevel(WindowLevel::Floating);

    EXPECT_TRUE(window->isOnScreen());
    EXPECT_EQ(window->content()->size(), QSize(500, 400));
    EXPECT_LT(window->menuBar()->y(), window->toolbar()->y());
    EXPECT_LT(window->toolbar()->y(), window->content()->y());
    EXPECT_LT(window->content()->y(), window->footer()->y());
}

TEST_F(WindowControllerTest, ChildWindowMovesAlongAndSurvivesItsParent)
{
    auto parent = probes::shownWindow();
    const auto child = make<probes::Window>();
    child->window()->move(40, 50);
    parent->window()->addChildWindow(child->window());
    settle();

    parent->window()->move(parent->window()->pos() + QPoint(10, 20));
    settle();
    // The child moves by the same distance as its parent: (40, 50) plus (10, 20).
    EXPECT_EQ(child->window()->pos(), QPoint(50, 70));

    parent.reset();
    settle();
    // The child's own controller still holds its window, so losing the parent hides the window but
    // does not unload it.
    EXPECT_TRUE(child->isWindowLoaded());
    EXPECT_FALSE(child->isWindowVisible());
}

TEST_F(WindowControllerTest, MainWindowBackgroundFollowsTheWindowsOwnAppearance)
{
    const QColor light = Theme::color(ColorRole::Window, Appearance::Light);
    const QColor dark = Theme::color(ColorRole::Window, Appearance::Dark);
    const auto switchDesktop = [this](Appearance appearance) {
        desktop->appearance.set(appearance);
        settle();
    };
    switchDesktop(Appearance::Dark);
    OLMainWindow window;
    EXPECT_EQ(window.backgroundColor(), dark);
    switchDesktop(Appearance::Light);
    EXPECT_EQ(window.backgroundColor(), light);

    window.setBackgroundColor(Qt::red);
    // Setting an appearance replaces the red with the theme's colour.
    Theme::setAppearance(&window, Appearance::Dark);
    EXPECT_EQ(window.backgroundColor(), dark);

    // Kept light on a dark desktop, and through its switches.
    switchDesktop(Appearance::Dark);
    Theme::setAppearance(&window, Appearance::Light);
    EXPECT_EQ(window.backgroundColor(), light);
    // The loop ends on a dark desktop, which is why the background turns dark once the window's
    // own appearance is removed.
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        switchDesktop(appearance);
        EXPECT_EQ(window.backgroundColor(), light);
    }
    Theme::setAppearance(&window, std::nullopt);
    EXPECT_EQ(window.backgroundColor(), dark);

    Theme::setCustomerColors(&window, CustomerColors{.background = QColor(0x20304A)});
    EXPECT_EQ(window.backgroundColor(), QColor(0x20304A));
}

TEST_F(DialogTest, ReturnConfirmsAndEscapeAndTheCloseBoxCancel)
{
    const auto dialog = make<probes::Dialog>();
    std::vector<DialogResult> results;
    dialog->setDidCloseCallback([&] { results.push_back(dialog->dialogResult()); });

    dialog->showWindow();
    // With OK disabled, Return must not confirm and must not close the dialog either.
    dialog->ui->ok->setEnabled(false);
    QTest::keyClick(dialog->ui->field, Qt::Key_Return);
    EXPECT_TRUE(results.empty());
    dialog->ui->ok->setEnabled(true);
    QTest::keyClick(dialog->ui->field, Qt::Key_Return);
    // The dialog is closed already, so this adds no result: the three below come from Return,
    // Escape and the close box.
    dialog->closeDialogOK();

    dialog->showWindow();
    QTest::keyClick(dialog->ui->field, Qt::Key_Escape);
    dialog->showWindow();
    dialog->window()->windowHandle()->close();

    EXPECT_THAT(results, ElementsAre(DialogResult::OK, DialogResult::Cancel, DialogResult::Cancel));
    EXPECT_EQ(dialog->cancelCount, 2);
}

TEST_F(DialogTest, ContainerShowsTheTitleAndLetsItsContentDecideOnCancel)
{
    const auto content = make<DialogView>();
    int closeCount = 0;
    content->setDidCloseCallback([&] { ++closeCount; });
    // Only a weak reference is kept here, so the container has to keep itself alive while it is
    // open.
    const std::weak_ptr container = OLViewContainerWindowController::show(content);
    // Qt treats [*] in a window title as the place for its modified marker, so the text has to be
    // protected to appear as written.
    content->setTitle(u"Properties of [*]"_s);
    EXPECT_EQ(content->window()->windowHandle()->title(), u"Properties of [*]"_s);

    content->agreesToCancel = false;
    QTest::keyClick(content->ui->field, Qt::Key_Escape);
    EXPECT_FALSE(container.expired());

    QTest::keyClick(content->ui->field, Qt::Key_Return);
    EXPECT_TRUE(container.expired());
    EXPECT_EQ(closeCount, 1);
}

TEST_F(DialogTest, EmbeddedDialogViewLeavesAnOrdinaryWindowOpen)
{
    const auto content = make<DialogView>();
    const auto host = make<OLWindowController>();
    host->setContentViewController(content);
    host->showWindow();

    // The button belongs to the dialog view, but the window around it is no dialog and must not be
    // closed by it.
    content->ui->ok->click();
    EXPECT_TRUE(host->isWindowVisible());
}

} // namespace
} // namespace ol
