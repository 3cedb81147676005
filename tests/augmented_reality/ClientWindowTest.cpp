#include "augmented_reality/OLSecondsToTimeTransformer.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/windows/Application.h"
#include "session_base/screen/OLClientView.h"
#include "tests/augmented_reality/AugmentedRealityTest.h"
#include "ui_base/message_boxes/OLMessageBoxData.h"

#include <QImageReader>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct MarkingLog : OLARMarkingViewModel {
    static QString describe(QPointF point) { return u"%1,%2"_s.arg(point.x()).arg(point.y()); }

    void addMarkerAtPoint(QPointF point) override { calls << u"marker "_s + describe(point); }
    void startDrawing() override { calls << u"start"_s; }
    void drawNextPointAtPoint(QPointF point) override { calls << describe(point); }
    void stopDrawing() override { calls << u"stop"_s; }
    void removeLastMarker() override { calls << u"last"_s; }
    void removeAllMarkers() override { calls << u"all"_s; }
    QString take() { return std::exchange(calls, {}).join(u' '); }

    QStringList calls;
};

struct LeaveSpy : OLLeaveSessionViewModel {
    void leaveSessionWithType(OLLeaveSessionType) override { onLeave(); }

    Callback<void()> onLeave;
};

class CameraWindow : public AugmentedRealityTest {
protected:
    OLClientView* picture() const { return find<OLClientView>(window); }

    static QStringList disabledItems(const OLToolbar* bar)
    {
        QStringList disabled = toolbarIdentifiers(bar);
        disabled.removeIf([bar](const QString& identifier) { return bar->item(identifier)->isEnabled(); });
        return disabled.replaceInStrings(u"com.orvalink.orvalink.ar.touchbar."_s, QString());
    }
};

TEST_F(CameraWindow, NeedsItsRequiredViewModels)
{
    const auto isNeeded = [this](auto& factory) {
        const auto kept = std::exchange(factory, {});
        const bool isMissed = !newController();
        factory = kept;
        return isMissed;
    };
    EXPECT_TRUE(isNeeded(host->localVoipViewModelFactory));
    EXPECT_TRUE(isNeeded(host->titleViewModelFactory));
    EXPECT_TRUE(isNeeded(host->leaveSessionViewModelFactory));
    EXPECT_TRUE(isNeeded(host->cameraControlViewModelFactory));
    EXPECT_FALSE(OLARClientWindowControllerFactoryImpl({}, {}, {}, {}, {})
                     .newARClientWindowControllerWithFtModuleViewModel(files));
}

TEST_F(CameraWindow, LeavesOutWhatTheSessionLacks)
{
    desktop->hasTouchBar.set(true);
    host->sessionRecordingViewModelFactory = {};
    host->textRecognitionViewModelFactory = {};
    host->screenSharingViewModelFactory = {};
    host->translationViewModelFactory = {};
    camera.isPauseVideoStreamFromClientSupported.set(false);
    files = nullptr;
    open();

    for (const QString& item : {u"Record"_s, u"ScreenShare"_s, u"Translate"_s, u"StreamStateToggle"_s})
        EXPECT_FALSE(toolbarButton(toolbarOf(window), item)) << item.toStdString();
    EXPECT_EQ(touchBarOf(window)->item(u"com.orvalink.orvalink.ar.touchbar.translate"_s), nullptr);
    EXPECT_THAT(disabledItems(touchBarOf(window)), ElementsAre(u"flashlight"_s, u"zoom"_s));

    NextBox alert;
    press(u"SendFile"_s);
    EXPECT_EQ(alert.title, IDS_AR_REMOTE_DOESNT_SUPPORT_RECEIVING_FILES_TITLE());
}

TEST_F(CameraWindow, CommandsFollowTheSession)
{
    desktop->hasTouchBar.set(true);
    open();
    const OLToolbar* bar = toolbarOf(window);
    EXPECT_THAT(disabledItems(bar), IsEmpty());

    for (const auto& [item, titleAfterwards] : {std::pair(u"Zoom"_s, IDS_AR_ZOOM_OUT),
                                                {u"Flashlight"_s, IDS_AR_FLASHLIGHT_OFF},
                                                {u"Record"_s, IDS_AR_RECORD_STOP},
                                                {u"Record"_s, IDS_AR_RECORD_START},
                                                {u"Microphone"_s, IDS_AR_TOOLBAR_MICROPHONE_TURN_OFF},
                                                {u"StreamStateToggle"_s, IDS_RS_AR_STREAM_RESUME}}) {
        press(item);
        EXPECT_EQ(toolbarButton(bar, item)->accessibleName(), titleAfterwards());
    }
    host->report->shouldDialogBeShown.set(false);
    host->recording->recordingButtonEnabled.set(false);
    EXPECT_THAT(disabledItems(bar), ElementsAre(u"Record"_s, u"Flashlight"_s, u"Zoom"_s));

    press(u"ScreenShare"_s);
    EXPECT_EQ(disabledItems(touchBarOf(window)).join(u' '),
              u"streamstatetoggle removelastmarker removeallmarkers sendfile screenshot sessionrecording "
              "screenSharing flashlight zoom"_s);
}

TEST_F(CameraWindow, MouseMarksThePictureFromItsTopLeft)
{
    const auto log = std::make_shared<MarkingLog>();
    host->markingViewModelFactory = {[log] { return log; }};
    open();

    drag(picture(), {0, 0}, {0, 0});
    EXPECT_EQ(log->take(), u"marker 0,0"_s);
    drag(picture(), {240, 135}, {2000, 270});
    EXPECT_EQ(log->take(), u"start 0.25,0.25 1,0.5 1,0.5 stop"_s);
    clickAt(picture(), {10, 10}, Qt::RightButton);
    EXPECT_EQ(log->take(), QString());

    // Turned upright, the picture is 270 wide in the middle of 960.
    camera.resolution.set({500, 1000});
    drag(picture(), {345, 405}, {345, 405});
    EXPECT_EQ(log->take(), u"marker 0,0.75"_s);
    drag(picture(), {100, 100}, {480, 100});
    EXPECT_EQ(log->take(), QString());

    camera.resolution.set({0, 0});
    drag(picture(), {100, 100}, {100, 100});
    drag(picture(), {100, 100}, {200, 100});
    EXPECT_EQ(log->take(), u"start stop"_s);

    press(u"RemoveLastMarker"_s);
    press(u"RemoveAllMarkers"_s);
    camera.streamState.set(OLARStreamState::InBackground);
    press(u"RemoveLastMarker"_s);
    press(u"RemoveAllMarkers"_s);
    EXPECT_EQ(log->take(), u"last all"_s);
    EXPECT_TRUE(shows(window, IDS_AR_VIDEO_STREAM_STOPPED));
}

TEST_F(CameraWindow, MarkerTextIsLimitedInGraphemesAndSentWithReturn)
{
    camera.maximumTextLength.set(3);
    open();
    clickAt(picture(), {100, 100});
    QLineEdit* field = findField(window);
    EXPECT_EQ(window->focusWidget(), field);

    field->insert(u"a🇸🇪e\u0301xy"_s);
    EXPECT_EQ(field->text(), u"a🇸🇪e\u0301"_s);
    EXPECT_EQ(camera.markers().last().text, field->text());

    const QPoint onTheBox = field->mapTo(window, QPoint(-4, 4));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onTheBox);
    EXPECT_EQ(camera.markers().size(), 1);

    pressKey(field, Qt::Key_Tab);
    EXPECT_FALSE(camera.inputFieldHidden());
    pressKey(field, Qt::Key_Return);
    EXPECT_TRUE(camera.inputFieldHidden());
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(shows(window, u"a🇸🇪e\u0301"_s));
}

TEST_F(CameraWindow, AFrameRepaintsOnlyThePicture)
{
    struct Watcher : QObject {
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest)
                disturbed.append(object);
            return false;
        }
        QObjectList disturbed;
    } watcher;

    open();
    qApp->installEventFilter(&watcher);
    desktop->advance(700ms);
    settle();
    EXPECT_THAT(watcher.disturbed, ElementsAre(picture()));

    window->resize(700, 500);
    settle();
    EXPECT_EQ(camera.clientWindowResolution, QSizeF(700, 500));
}

TEST_F(CameraWindow, ScreenshotIsReportedOnlyOnceItIsWritten)
{
    const QTemporaryDir folder;
    camera.defaultScreenshotFilename.set(u"../../etc/shot"_s);
    open();

    press(u"ScreenShot"_s);
    EXPECT_THAT(std::exchange(host->screenshots, {}), ElementsAre(u"1 "_s));
    EXPECT_FALSE(desktop->savePanels.last().suggestedName.contains(u'/'));

    int format = 0;
    for (const auto& [name, type] :
         {std::pair(u"shot.jpg"_s, "jpeg"), {u"shot.gif"_s, "gif"}, {u"shot.png"_s, "png"}}) {
        const QColor wall = window->screenshotContent().scaled(8, 8, {}, Qt::SmoothTransformation).pixelColor(0, 0);
        desktop->answerSavePanel(QUrl::fromLocalFile(folder.filePath(u"shot"_s)), format++);
        press(u"ScreenShot"_s);
        EXPECT_EQ(host->screenshots.last(), QString::number(format + 1) + u' ' + folder.filePath(name));
        EXPECT_EQ(QImageReader::imageFormat(folder.filePath(name)), type);
        const QImage saved(folder.filePath(name));
        ASSERT_EQ(saved.size(), picture()->size());
        EXPECT_NEAR(saved.scaled(8, 8, {}, Qt::SmoothTransformation).pixelColor(0, 0).blue(), wall.blue(), 8);
    }

    desktop->answerSavePanel(QUrl::fromLocalFile(folder.filePath(u"missing/shot"_s)));
    press(u"ScreenShot"_s);
    EXPECT_EQ(host->screenshots.size(), 3);
    EXPECT_EQ(shownBox().title, IDS_AR_SCREENSHOT_NOT_SAVED_TITLE());
}

TEST_F(CameraWindow, FailuresAreExplained)
{
    open();
    const auto takeMessage = [] {
        settle();
        const ShownBox box = shownBox();
        box.pressDefault();
        return box.message;
    };

    host->recording->startFailure = OLARStartRecordingError::AccessDenied;
    press(u"Record"_s);
    EXPECT_EQ(takeMessage(), IDS_VANTOR_VIDEO_RECORDING_CLIENT_ACCESS_DENIED());
    host->recording->startFailure = OLARStartRecordingError(99);
    press(u"Record"_s);
    EXPECT_EQ(takeMessage(), IDS_AR_ERROR_GENERAL());
    host->recording->delegate.lock()->handleRecordingError(OLARRecordingError::NoDiskSpace);
    EXPECT_EQ(takeMessage(), IDS_VANTOR_VIDEO_RECORDING_NO_DISK_SPACE());

    files->refusal = Error{u"No"_s, u"Not now"_s};
    press(u"SendFile"_s);
    EXPECT_EQ(shownBox().sheetParent, window);
    EXPECT_EQ(takeMessage(), u"Not now"_s);

    host->translation->failure = OLARTranslationError::MissingPermission;
    press(u"Translate"_s);
    EXPECT_THAT(shownBox().buttons, ElementsAre(IDS_AR_TRANSLATE_OPEN_SYSTEM_PREFERENCES(), IDS_CANCEL()));
    takeMessage();
    press(u"Translate"_s);
    controller = nullptr;
    takeMessage();
    EXPECT_EQ(desktop->privacySettingsRequests, 1);
}

TEST_F(CameraWindow, TranslationRunsThroughItsOverlays)
{
    open();
    const auto showsOnly = [this](const QString& text) {
        return waitUntil([&] {
            return std::ranges::all_of(
                QStringList{IDS_AR_TRANSLATE_LISTENING, IDS_AR_TRANSLATE_LOADING, IDS_AR_TRANSLATE_SENT},
                [&](const QString& overlay) { return shows(window, overlay) == (overlay == text); });
        });
    };

    press(u"Translate"_s);
    desktop->advance(2s);
    EXPECT_TRUE(shows(window, u"00:02"_s));
    EXPECT_EQ(OLSecondsToTimeTransformer::transformedValue(3675.9), u"61:15"_s);

    // The fade that cancelling began must not hide the new recording.
    press(u"Translate"_s);
    press(u"Translate"_s);
    QTest::qWait(400);
    click(window, IDS_SEND);
    host->translation->translationState.set(OLARTranslationState(9));
    EXPECT_TRUE(showsOnly(IDS_AR_TRANSLATE_LISTENING));

    desktop->advance(200ms);
    EXPECT_TRUE(showsOnly(IDS_AR_TRANSLATE_LOADING));
    desktop->advance(1500ms);
    EXPECT_TRUE(showsOnly(IDS_AR_TRANSLATE_SENT));
    desktop->advance(2s);
    EXPECT_TRUE(showsOnly({}));
}

TEST_F(CameraWindow, RecognisedTextFollowsItsViewModel)
{
    open();
    camera.recognizedText.set(u"<b>HR-240</b>"_s);
    camera.windowHidden.set(false);
    OLWindow* text = OLWindow::of(find<QPlainTextEdit>(nullptr));
    click(text, IDS_COPY);
    EXPECT_EQ(desktop->clipboard, u"<b>HR-240</b>"_s);

    camera.windowHidden.set(true);
    EXPECT_FALSE(text->isVisible());
    camera.windowHidden.set(false);
    text->performClose();
    EXPECT_TRUE(camera.windowHidden());
}

TEST_F(CameraWindow, ClosingGoesOnWhenLeavingReleasesTheController)
{
    int leaves = 0;
    const auto leave = std::make_shared<LeaveSpy>();
    leave->needsConfirmation.set(false);
    leave->onLeave = [&] {
        ++leaves;
        std::exchange(controller, nullptr)->close();
    };
    host->leaveSessionViewModelFactory = {[leave] { return leave; }};
    open();
    press(u"SendFile"_s);
    press(u"Record"_s);
    press(u"ScreenShare"_s);

    desktop->answerOpenPanel({QUrl::fromLocalFile(u"/reports"_s)});
    NextBox question([this](const ShownBox& box) {
        EXPECT_EQ(box.sheetParent, window);
        box.pressDefault();
    });
    window->performClose();
    settle();

    EXPECT_EQ(leaves, 1);
    EXPECT_THAT(host->report->savingPaths, ElementsAre(u"/reports"_s));
    EXPECT_EQ(host->recording->recordingState(), OLARRecordingState::Idle);
    EXPECT_FALSE(Application::hasVisibleWindows());
}

TEST_F(CameraWindow, ReportsNoFolderUnlessOneIsChosen)
{
    open();
    controller->close();
    controller->close();

    host->report->shouldDialogBeShown.set(true);
    for (const QString& answer : {IDS_CANCEL(), buttonTitle(ButtonTitleType::ChooseFolder)}) {
        open();
        window->close();
        controller = nullptr;
        shownBox().press(answer);
    }
    EXPECT_THAT(host->report->savingPaths, ElementsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(CameraWindow, TeardownEndsTheQuestionAboutLeaving)
{
    open();
    const NextBox question([this](const ShownBox&) { std::exchange(controller, nullptr)->close(); });
    press(u"Leave"_s);

    EXPECT_TRUE(host->session->hasLeft());
    EXPECT_FALSE(Application::hasVisibleWindows());
}

} // namespace
} // namespace ol::test
