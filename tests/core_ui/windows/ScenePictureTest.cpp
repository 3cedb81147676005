#include "core_ui/theme/Theme.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/UiTest.h"

#include <QWidget>

#include <memory>

namespace ol {
namespace {

using namespace test;

class ScenePictureTest : public UiTest {
protected:
    ~ScenePictureTest() override { Theme::setAppearanceOverride(std::nullopt); }
};

// In light a window's shadow sets it off; on a dark ground a shadow hardly shows, and its edge must.
TEST_F(ScenePictureTest, InDarkABoxAsWideAsTheWindowBeneathHasAnEdgeThatReads)
{
    Theme::setAppearanceOverride(Appearance::Dark);
    const auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 300, 200);
    window->show();
    const auto box = std::make_unique<QWidget>();
    box->setWindowModality(Qt::ApplicationModal);
    box->setGeometry(100, 150, 300, 60);
    box->show();
    settle();

    const QImage picture = sample::drawShownWindows();
    // The picture starts a window's margin before the windows' union and draws a border outside each window.
    const QPoint origin = window->geometry().topLeft() - QPoint(Gap::Window, Gap::Window);
    const QColor ground = Theme::color(ColorRole::Window, window.get());
    for (const QPoint& edge : {QPoint(box->width() / 2, -1), QPoint(box->width() / 2, box->height())}) {
        const QColor color = picture.pixelColor(box->geometry().topLeft() - origin + edge);
        EXPECT_GE(contrast(color, ground), 3.0) << color.name().toStdString() << " on " << ground.name().toStdString();
    }
}

} // namespace
} // namespace ol
