/*
 * Plays a scene without a user and draws its windows into one image. `useOffscreenPlatform` has to
 * run before the QApplication is made, and `applySampleLook` after it. `playScene` opens a scene,
 * lets it settle and calls the inspector once, whether the scene returns or blocks in a loop of
 * its own. The inspector may call `drawShownWindows`, which takes the visible windows in stacking
 * order, frames them and renders them with their shadows.
 */
#include "sample_host/support/ScenePlayer.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/theme/Popups.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/support/EventLoop.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace ol::sample {
namespace {

// A sort key that is compared from left to right, where the greater one lies nearer the top. A
// menu of type Qt::Popup starts with true and so lies above a modal dialog, which starts with
// false, whatever the other entries say.
auto stackingOrder(const QWidget* window)
{
    const auto* numbered = qobject_cast<const OLWindow*>(window);
    int depth = 0;
    for (const QWidget* parent = window->parentWidget(); parent; parent = parent->parentWidget())
        ++depth;
    // The last entry breaks ties. A window number is never compared with a horizontal position,
    // because `!numbered` has already told the two kinds apart.
    return std::tuple(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip,
                      window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), !numbered,
                      numbered ? numbered->level() : WindowLevel::Normal, window->isModal(), depth,
                      numbered ? numbered->windowNumber() : window->x());
}

// A window that shapes itself draws its own edge, so a desktop borders only the plain rectangles.
int borderWidth(const QWidget* window)
{
    return window->testAttribute(Qt::WA_TranslucentBackground) || !window->mask().isEmpty() ? 0 : 1;
}

/// A shadow hardly shows on a dark ground, so a desktop sets a dark window off with a lighter hairline.
QColor borderColor(const QWidget* window)
{
    const QPalette& palette = window->palette();
    if (Theme::appearanceOf(window) == Appearance::Light)
        return popupBorderColor(palette);
    return Theme::mix(Theme::color(ColorRole::Border, palette), Theme::color(ColorRole::Text, palette), 0.3);
}

/// The window as a desktop shows it: cut to its mask, or with a thin border.
QPixmap framedPicture(QWidget* window)
{
    const QPixmap content = window->grab();
    const int border = borderWidth(window);
    // The grab is measured in device pixels and the border in logical ones: at a ratio of 2, a
    // grab of 800 x 600 with a border of 1 becomes 804 x 604.
    QPixmap picture(content.size() + QSize(2 * border, 2 * border) * content.devicePixelRatio());
    picture.setDevicePixelRatio(content.devicePixelRatio());
    // This fill is the border, as the content then covers all but the edge.
    picture.fill(border ? borderColor(window) : QColor(Qt::transparent));

    QPainter painter(&picture);
    // A window with a mask has a border of 0, so mask and content share one origin.
    if (!window->mask().isEmpty())
        painter.setClipRegion(window->mask());
    painter.drawPixmap(border, border, content);
    return picture;
}

// An effect can belong to one graphics item only, which also deletes it, so a new one is made for
// each picture.
QGraphicsEffect* newShadow()
{
    auto* shadow = new QGraphicsDropShadowEffect;
    // On a dark ground only a deep black shadow still shows.
    const bool isDark = Theme::appearance().get() == Appearance::Dark;
    QColor color = isDark ? QColor(Qt::black) : Theme::color(ColorRole::Canvas);
    color.setAlphaF(isDark ? 0.8 : 0.3);
    shadow->setColor(color);
    shadow->setBlurRadius(Gap::Window);
    shadow->setOffset(0, Gap::Tiny);
    return shadow;
}

} // namespace

void useOffscreenPlatform()
{
    // Static, so that the folder lasts for the rest of the program; it serves as the runtime
    // directory too.
    static const QTemporaryDir folder;

    // An unset variable converts to 0, which the maximum raises to 1. The screen grows with the
    // factor because Qt scales it down again: at 2 it has 2732 x 1536 pixels, which windows still
    // see as 1366 x 768.
    const double scale = std::max(1.0, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    QFile configuration(folder.filePath(u"screen.json"_s));
    if (configuration.open(QIODevice::WriteOnly)) {
        configuration.write(uR"({"screens": [{"name": "screen", "width": %1, "height": %2, "logicalDpi": 96,
                                              "logicalBaseDpi": 96}]})"_s.arg(qRound(1366 * scale))
                                .arg(qRound(768 * scale))
                                .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
}

bool isOffscreenWarning(const QString& message)
{
    return message.startsWith(u"This plugin does not support");
}

void applySampleLook()
{
    QFont font(u"Inter"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);
    Theme::setFixedFontFamily(u"JetBrains Mono"_s);
    Theme::install();
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

void playScene(const Scene& scene, const std::function<void()>& inspect)
{
    Stage stage;
    bool isInspected = false;
    const auto inspectAndClose = [&] {
        // Set before `settle`, which turns the event loop and could let the timer come back in
        // here.
        if (std::exchange(isInspected, true))
            return;
        settle();
        inspect();
        stage.closeWindows();
    };

    // A scene that blocks has started an event loop of its own, in which only a timer gets a word in.
    QTimer watch;
    // The level is noted before the scene opens. If no loop runs yet it is 0, and a modal box
    // makes it 1, upon which the timer inspects. Turns made by `settle` add no level, so a scene
    // that does not block is left to finish opening.
    watch.callOnTimeout([&, level = QThread::currentThread()->loopLevel()] {
        if (QThread::currentThread()->loopLevel() > level)
            inspectAndClose();
    });
    watch.start(10);

    scene.open(stage);
    settle();
    // Does nothing if the timer has already inspected a scene that blocked.
    inspectAndClose();
    stage.release();
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) {
        return !window->isVisible() || window->isMinimized() || window->testAttribute(Qt::WA_DontShowOnScreen);
    });
    std::ranges::sort(windows, {}, stackingOrder);
    return windows;
}

QImage drawShownWindows()
{
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty())
        return {};

    // A graphics scene stacks the windows and casts their shadows, each on what lies beneath it.
    QGraphicsScene desktop;
    desktop.setBackgroundBrush(Theme::color(ColorRole::Border));
    QRect area;
    for (qsizetype depth = 0; depth < windows.size(); ++depth) {
        QWidget* window = windows[depth];
        area |= window->geometry();
        auto* picture = desktop.addPixmap(framedPicture(window));
        // Moved out by the border's width, so that the content itself stays at the window's
        // position.
        picture->setPos(window->geometry().topLeft() - QPoint(borderWidth(window), borderWidth(window)));
        picture->setZValue(double(depth));
        if (!window->windowFlags().testFlag(Qt::NoDropShadowWindowHint))
            picture->setGraphicsEffect(newShadow());
    }
    // Leaves room for the shadows, whose blur radius is the same gap.
    area += QMargins(Gap::Window, Gap::Window, Gap::Window, Gap::Window);

    // The first window's ratio serves for the whole image: at 2, an area of 500 x 400 becomes 1000
    // x 800 pixels, while the painter goes on in logical units.
    const double scale = windows.first()->devicePixelRatio();
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    // Maps the area to the image's top left corner, wherever on the desktop it begins.
    desktop.render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}

} // namespace ol::sample
