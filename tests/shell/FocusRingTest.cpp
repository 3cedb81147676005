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
constexpr int mostStops = 80;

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
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size())
        .adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin)
        .intersected(widget->window()->rect());
}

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
/// different with the focus than without it.
void walkWithTheKeyboard()
{
    QWidget* window = topWindow();
    ASSERT_TRUE(window);
    window->activateWindow();
    sample::settle();
    if (!window->focusWidget())
        QTest::keyClick(window, Qt::Key_Tab);
    sample::settle();

    QList<QWidget*> stops;
    QImage before = window->grab().toImage();
    for (int stop = 0; stop < mostStops; ++stop) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        sample::settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << "The focus left the window after " << stops.size() << " stops";
        if (!stops.isEmpty() && focused == stops.first())
            break;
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
        before = after;
    }
    EXPECT_GE(stops.size(), 2);
}

class FocusRingTest : public UiTest, public testing::WithParamInterface<const char*> {};

TEST_P(FocusRingTest, EveryStopOfTheTabChainShowsItsFocus)
{
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
        // Scenes run on the real clock.
        Desktop::replace(std::make_shared<SystemDesktop>());
        Theme::setAppearanceOverride(appearance);
        sample::playScene(sceneNamed(QString::fromLatin1(GetParam())), walkWithTheKeyboard);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusRingTest,
                         testing::Values("shell/prime", "shell/prime/account", "shell/prime/meeting",
                                         "shell/prime/remote_access", "shell/prime/partners", "shell/helpora",
                                         "shell/promptaid", "shell/meetgate", "shell/setup_assistant/password"));

} // namespace
} // namespace ol::test
