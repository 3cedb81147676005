#include "sample_host/support/ScenePlayer.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/support/EventLoop.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace ol::sample {
namespace {

auto stackingOrder(const QWidget* window)
{
    const auto* numbered = qobject_cast<const OLWindow*>(window);
    int depth = 0;
    for (const QWidget* parent = window->parentWidget(); parent; parent = parent->parentWidget())
        ++depth;
    return std::tuple(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip,
                      window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), !numbered, window->isModal(), depth,
                      numbered ? numbered->windowNumber() : window->x());
}

} // namespace

void useOffscreenPlatform()
{
    static const QTemporaryDir folder;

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
        if (std::exchange(isInspected, true))
            return;
        settle();
        inspect();
        stage.closeWindows();
    };

    // A scene that blocks has started an event loop of its own, in which only a timer gets a word in.
    QTimer watch;
    watch.callOnTimeout([&, level = QThread::currentThread()->loopLevel()] {
        if (QThread::currentThread()->loopLevel() > level)
            inspectAndClose();
    });
    watch.start(10);

    scene.open(stage);
    settle();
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

    QRect area;
    for (const QWidget* window : windows)
        area |= window->geometry();
    if (windows.size() > 1)
        area += QMargins(Gap::Large, Gap::Large, Gap::Large, Gap::Large);

    const double scale = windows.first()->devicePixelRatio();
    const QColor outline = Theme::mix(Theme::color(ColorRole::Border), Theme::color(ColorRole::Text), 0.15);
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Theme::color(ColorRole::Border));

    QPainter painter(&image);
    painter.translate(-area.topLeft());
    for (QWidget* window : windows) {
        if (!window->testAttribute(Qt::WA_TranslucentBackground) && window->mask().isEmpty())
            painter.fillRect(window->geometry().adjusted(-1, -1, 1, 1), outline);
        painter.save();
        if (!window->mask().isEmpty())
            painter.setClipRegion(window->mask().translated(window->geometry().topLeft()));
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
        painter.restore();
    }
    return image;
}

} // namespace ol::sample
