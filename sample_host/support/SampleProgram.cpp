/*
 * Takes the program from its arguments to its exit code. Help, the scene list and usage errors are
 * dealt with before a QApplication exists, so they need no display. An edition is wrapped as a
 * scene, and both then take one of two paths: an event loop on the desktop, or a picture drawn in
 * memory and saved. The steps in `runSampleProgram` depend on their order, since the platform and
 * the first message handler must be in place before the application is made.
 */
#include "sample_host/support/SampleProgram.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/theme/Theme.h"
#include "foundation/MainQueue.h"
#include "sample_host/support/EventLoop.h"
#include "sample_host/support/SampleSharingServices.h"
#include "sample_host/support/ScenePlayer.h"
#include "ui_base/web/WebView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace ol::sample {
namespace {

constexpr int usageError = 2;

// Gives back the exit code, so that a caller can report and return in one statement.
int fail(const QString& message, int exitCode = EXIT_FAILURE)
{
    std::fprintf(stderr, "orvalink-sample: %s\n", qUtf8Printable(message));
    return exitCode;
}

// Qt explains a missing display over many lines and then aborts.
void reportDisplayFailure(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // `_Exit` leaves at once, before Qt gets to abort. Lesser messages are dropped while this
    // handler is installed.
    if (type == QtFatalMsg)
        std::_Exit(fail(u"Cannot open a display. Start a desktop session, or use --screenshot FILE."_s));
}

void printUnlessOffscreenWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isOffscreenWarning(message))
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

QList<WebView*> shownWebViews()
{
    QList<WebView*> views;
    for (const QWidget* window : shownWindows())
        views += window->findChildren<WebView*>();
    // A shown window may hold web views on pages that are hidden, and those need no waiting for.
    views.removeIf([](const WebView* view) { return !view->isVisible(); });
    return views;
}

void waitForPictures()
{
    // The result is ignored: a page that still loads after 15 seconds is drawn as it stands.
    waitUntil([] { return std::ranges::none_of(shownWebViews(), [](WebView* view) { return view->isLoading(); }); },
              std::chrono::seconds(15));

    // Fades run out, and a loaded page is drawn, a little later and without a sign.
    const qint64 milliseconds = shownWebViews().isEmpty() ? 300 : 1500;
    QElapsedTimer clock;
    clock.start();
    // The passing of time is itself the condition, so the event loop keeps turning and animations
    // go on meanwhile.
    waitUntil([&] { return clock.hasExpired(milliseconds); });
}

int takeScreenshot(const Scene& scene, const QString& file)
{
    QImage picture;
    // The picture has to be taken inside the callback, because the windows are closed by the time
    // `playScene` returns.
    playScene(scene, [&] {
        waitForPictures();
        picture = drawShownWindows();
    });
    if (picture.isNull())
        return fail(u"There is no window to draw."_s);
    return picture.save(file, "PNG") ? EXIT_SUCCESS : fail(u"Cannot write '%1'."_s.arg(file));
}

int runOnDisplay(const Scene& scene, bool endsWithLastWindow)
{
    QTimer watch;
    // Looks twice a second for a visible window. Qt's own way of quitting after the last one is
    // switched off in `applySampleLook`.
    watch.callOnTimeout([] {
        if (std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible))
            QCoreApplication::exit();
    });
    if (endsWithLastWindow)
        watch.start(std::chrono::milliseconds(500));

    Stage stage;
    // Queued, so that the scene opens inside the event loop; an exit requested before `exec` would
    // have no effect.
    dispatchAsync([&] { scene.open(stage); });
    const int exitCode = QApplication::exec();
    // Windows close first, since the close actions may still need the objects that the stage
    // keeps.
    stage.closeWindows();
    stage.release();
    return exitCode;
}

} // namespace

int runSampleProgram(int argc, char** argv, const EditionLauncher& launchEdition)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const auto options = parseOptions(arguments);
    if (!options)
        return fail(options.error() + u" See --help."_s, usageError);

    if (options->help) {
        std::puts(qUtf8Printable(usage()));
        return EXIT_SUCCESS;
    }
    if (options->listScenes) {
        for (const Scene& scene : allScenes())
            std::puts(qUtf8Printable(scene.name));
        return EXIT_SUCCESS;
    }

    Scene scene{.open = [&](Stage& stage) { launchEdition(stage, *options); }};
    // A scene that is named takes precedence over the edition.
    const bool showsEdition = options->scene.isEmpty() && launchEdition;
    if (!showsEdition) {
        const auto found = std::ranges::find(allScenes(), options->scene, &Scene::name);
        if (found == allScenes().end())
            return fail(u"Unknown scene '%1'. See --list-scenes."_s.arg(options->scene), usageError);
        scene = *found;
    }

    // Qt reads these environment variables while the application is constructed, so they must be
    // set by then.
    if (!options->screenshot.isEmpty())
        useOffscreenPlatform();
    qInstallMessageHandler(reportDisplayFailure);
    // With a count of 1 Qt sees the program's name but not its options. QApplication refers to
    // this variable, which therefore has to outlive it.
    int qtArgumentCount = 1;
    const QApplication application(qtArgumentCount, argv);
    qInstallMessageHandler(printUnlessOffscreenWarning);

    QApplication::setApplicationName(u"Orvalink"_s);
    applySampleLook();
    Theme::setAppearanceOverride(options->appearance);
    Desktop::current().hasTouchBar.set(options->touchBar);
    Desktop::current().hasPermissionChecks.set(true);
    Desktop::current().sharingServicesForItems = sampleSharingServices;

    return options->screenshot.isEmpty() ? runOnDisplay(scene, !showsEdition)
                                         : takeScreenshot(scene, options->screenshot);
}

} // namespace ol::sample
