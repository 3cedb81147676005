/*
 * Plays sample scenes and presses Tab through the window on top, checking that each stop is
 * visible, enabled and drawn differently once it has the focus. The walk compares pictures of the
 * window from before and after a key press, cut to the area around the focused control. One
 * parameterised test does this for a list of scenes in both appearances, and another uses the
 * names returned by the walk to check the reading order of one window.
 */
#include "core_ui/desktop/SystemDesktop.h"
#include "core_ui/theme/Theme.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace ol::test {
namespace {

constexpr int ringMargin = 4;
// Bounds the walk, so that a chain which keeps offering new widgets still comes to an end.
constexpr int mostStops = 80;

// Throws for an unknown name, so that a misspelt scene fails the test instead of passing unplayed.
const sample::Scene& sceneNamed(const QString& name)
{
    for (const sample::Scene& scene : sample::allScenes()) {
        if (scene.name == name)
            return scene;
    }
    throw std::invalid_argument(name.toStdString());
}

std::string describe(const QWidget* widget)
{
    return u"%1 \"%2\""_s
        .arg(QLatin1StringView(widget->metaObject()->className()),
             widget->accessibleName().isEmpty() ? widget->property("text").toString() : widget->accessibleName())
        .toStdString();
}

/// Where the widget and the ring around it are drawn in its window.
QRect ringPlace(const QWidget* widget)
{
    // A widget of 100 by 20 at (2, 50) gives (-2, 46) with 108 by 28. Clipping to the window
    // leaves (0, 46) with 106 by 28, so no area outside the picture is compared.
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size())
        .adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin)
        .intersected(widget->window()->rect());
}

// Searches from the end of the list and passes over popups and tooltips, which do not hold a Tab
// chain of their own to walk. Null if nothing else is shown.
QWidget* topWindow()
{
    const QList<QWidget*> windows = sample::shownWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if ((*window)->windowType() != Qt::Popup && (*window)->windowType() != Qt::ToolTip)
            return *window;
    }
    return nullptr;
}

/// Tabs once round the window and checks that each stop is a control that a person can see, and that it looks
/// different with the focus than without it. Gives the stops' names in the order that Tab visits them.
QStringList walkWithTheKeyboard()
{
    QWidget* window = topWindow();
    if (!window) {
        ADD_FAILURE() << "The scene shows no window";
        return {};
    }
    window->activateWindow();
    sample::settle();
    // The walk needs a starting point, so Tab is pressed once if the window has not already given
    // the focus to a control.
    if (!window->focusWidget())
        QTest::keyClick(window, Qt::Key_Tab);
    sample::settle();

    QList<QWidget*> stops;
    QImage before = window->grab().toImage();
    // The control focused at the start is visited last: with A focused in a chain A, B, C the
    // stops are B, C, A, and the next Tab reaches B again and ends the loop.
    for (int stop = 0; stop < mostStops; ++stop) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        sample::settle();
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            ADD_FAILURE() << "The focus left the window after " << stops.size() << " stops";
            break;
        }
        if (!stops.isEmpty() && focused == stops.first())
            break;
        // Coming back to a stop other than the first means that the chain loops past the first one
        // and would never return to it.
        if (stops.contains(focused)) {
            ADD_FAILURE() << "The focus went round without " << describe(stops.first());
            break;
        }
        stops.append(focused);

        EXPECT_EQ(focused->window(), window) << describe(focused);
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << describe(focused);
        const QImage after = window->grab().toImage();
        const QRect place = ringPlace(focused);
        EXPECT_NE(after.copy(place), before.copy(place)) << "No focus ring on " << describe(focused);
        // This picture shows the current stop focused and the next one not yet, which is what the
        // next comparison needs.
        before = after;
    }
    EXPECT_FALSE(stops.isEmpty());

    QStringList names;
    for (const QWidget* stop : std::as_const(stops))
        names.append(stop->accessibleName().isEmpty() ? stop->property("text").toString() : stop->accessibleName());
    return names;
}

using TabOrderTest = UiTest;
class FocusRingTest : public UiTest, public testing::WithParamInterface<const char*> {};

TEST_P(FocusRingTest, EveryStopOfTheTabChainShowsItsFocus)
{
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
        // Scenes run on the real clock.
        Desktop::replace(std::make_shared<SystemDesktop>());
        // Set before the scene starts, so that its windows are built in this appearance.
        Theme::setAppearanceOverride(appearance);
        sample::playScene(sceneNamed(QString::fromLatin1(GetParam())), [] { walkWithTheKeyboard(); });
    }
}

TEST_F(TabOrderTest, ThePrimeWindowIsTabbedThroughInReadingOrder)
{
    Desktop::replace(std::make_shared<SystemDesktop>());
    QStringList stops;
    sample::playScene(sceneNamed(u"shell/prime"_s), [&] { stops = walkWithTheKeyboard(); });

    // The toolbar, the sidebar from top to bottom, then the page.
    const QStringList sidebar{u"Mara Okafor"_s, u"Remote control"_s, u"Remote access"_s,
                              u"Meeting"_s,     u"Partners"_s,       u"Chat"_s,
                              u"Vantor"_s,      u"First steps"_s,    u"Orvalink web site"_s};
    const qsizetype start = stops.indexOf(u"Partner identifier"_s);
    ASSERT_GE(start, 0) << stops.join(u", "_s).toStdString();
    // The walk may begin anywhere in the loop, so the list is turned to begin at the toolbar's
    // field. With the field at index 2 of C, D, A, B the result is A, B, C, D.
    const QStringList inOrder = stops.sliced(start) + stops.first(start);
    EXPECT_EQ(inOrder.sliced(1, sidebar.size()), sidebar) << stops.join(u", "_s).toStdString();
    // Index 0 is the toolbar's field and 1 to 9 are the sidebar, so the page begins at index 10.
    EXPECT_EQ(inOrder.at(sidebar.size() + 1), u"New password"_s) << stops.join(u", "_s).toStdString();
}

// Each value is looked up by sceneNamed() and must match a scene's name exactly.
INSTANTIATE_TEST_SUITE_P(Windows, FocusRingTest,
                         testing::Values("shell/prime", "shell/prime/account", "shell/prime/meeting",
                                         "shell/prime/remote_access", "shell/prime/partners", "shell/helpora",
                                         "shell/promptaid", "shell/meetgate", "shell/setup_assistant/password",
                                         "shell/prime/permission_missing", "shell/prime/damaged_file",
                                         "shell/prime/unattended_access", "shell/prime/update"));

} // namespace
} // namespace ol::test
