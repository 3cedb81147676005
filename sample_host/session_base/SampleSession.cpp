/*
 * Builds the view models that a session's windows, panels and dialogs ask for, all backed by one
 * SampleSession. The factories come in two kinds: always() hands out an object the session owns,
 * so that its state is shared, while making() creates a new one for each request. The view models
 * that need the session hold it by shared pointer, and so keep it alive while they are in use.
 * Dialog models copy their values from the session and write them back on apply or save; leaving
 * the session sets hasLeft and runs didLeave later.
 */
#include "sample_host/session_base/SampleSession.h"

#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

class LeaveViewModel : public Object, public OLLeaveSessionViewModel {
public:
    explicit LeaveViewModel(std::shared_ptr<SampleSession> session)
        : m_session(std::move(session))
    {
    }

    void leaveSessionWithType(OLLeaveSessionType) override
    {
        // hasLeft changes at once, while didLeave runs later. The answer holds the session itself
        // rather than relying on this view model, which may be gone once the user interface is
        // torn down. take() empties the callback, so that it is not run twice.
        m_session->hasLeft.set(true);
        respond([session = m_session] { session->didLeave.take()(); });
    }

protected:
    void didConstruct() override
    {
        // Follows the session, so a change to asksBeforeLeaving also reaches a view model that
        // already exists.
        observe(this, m_session->asksBeforeLeaving, [this](bool asks) { needsConfirmation.set(asks); });
    }

private:
    const std::shared_ptr<SampleSession> m_session;
};

class VoipViewModel : public Object, public OLLocalVoIPViewModel {
public:
    void toggleMicrophone(Callback<void(OLLocalVoipResult)> completionHandler) override
    {
        respond(this, [this, completionHandler] {
            // The state changes before the handler runs, so the handler sees the new one. Whatever
            // is not On turns On.
            microphoneState.set(microphoneState() == OLMicrophoneState::On ? OLMicrophoneState::Off
                                                                           : OLMicrophoneState::On);
            completionHandler(OLLocalVoipResult::Success);
        });
    }
};

class CustomQualityViewModel : public OLCustomQualityViewModel {
public:
    explicit CustomQualityViewModel(std::shared_ptr<SampleSession> session)
        : m_session(std::move(session))
    {
        // Starts from what was last applied. Edits stay in this view model until
        // applyCustomQuality(), so dropping it discards them.
        const SampleSession::CustomQuality& applied = m_session->customQuality;
        colorDepth.set(applied.colorDepth);
        quality.set(applied.quality);
        fastVideoStreaming.set(applied.fastVideoStreaming);
        hidesAnimations.set(applied.hidesAnimations);
    }

    void applyCustomQuality() override
    {
        // The values go in by position and must keep the order of the fields in CustomQuality. The
        // two flags at the end could be swapped without an error from the compiler.
        m_session->customQuality = {colorDepth(), quality(), fastVideoStreaming(), hidesAnimations()};
        SampleRemoteDesktop& desktop = *m_session->desktop();
        // Colour depth and animation change the desktop itself. Quality and fast video show up in
        // the notice alone, for example "Custom quality: 80 of 100, smooth videos".
        desktop.colorDepth.set(colorDepth());
        desktop.isMoving.set(!hidesAnimations());
        desktop.showNotice(u"Custom quality: %1 of 100%2"_s.arg(quality()).arg(
            fastVideoStreaming() ? u", smooth videos"_s : QString()));
    }

private:
    const std::shared_ptr<SampleSession> m_session;
};

class ConnectionInfoViewModel : public Object, public OLConnectionInfoViewModel {
public:
    explicit ConnectionInfoViewModel(std::shared_ptr<SampleSession> session)
        : m_session(std::move(session))
    {
        partnerName.set(m_session->partnerName);
        partnerId.set(u"731204958"_s);
        partnerVersion.set(u"4.2.1"_s);
        operatingSystem.set(u"Linux, 64-bit"_s);
        encryption.set(u"End to end, AES-256"_s);
        bytesReceived.set(18'400'000);
        bytesSent.set(212'000);
    }

protected:
    void didConstruct() override
    {
        // This is the size of the whole image, so it covers both monitors when both are shown.
        // Asking for the desktop creates it if the session has none yet.
        observe(this, m_session->desktop()->size, [this](QSizeF size) { screenSize.set(size.toSize()); });
        // The counters grow from the fixed values set in the constructor: after ten ticks
        // 18'400'000 bytes received have become 19'800'000, and 212'000 sent have become 227'000.
        m_traffic.startRepeating(this, 1s, [this] {
            bytesReceived.set(bytesReceived() + 140'000);
            bytesSent.set(bytesSent() + 1'500);
        });
    }

private:
    const std::shared_ptr<SampleSession> m_session;
    Timer m_traffic;
};

class CommentViewModel : public OLSessionCommentViewModel {
public:
    explicit CommentViewModel(std::shared_ptr<SampleSession> session)
        : m_session(std::move(session))
    {
        comment.set(m_session->comment());
    }

    // Until this runs, the typed text is in the view model alone, and the session keeps its former
    // comment.
    void saveComment() override { m_session->comment.set(comment()); }

private:
    const std::shared_ptr<SampleSession> m_session;
};

// An image that never changes. image() returns a reference, so the picture has to live as long as
// this object.
class StillPicture : public OLImageBufferProcessor {
public:
    explicit StillPicture(QImage image)
        : m_image(std::move(image))
    {
        size.set(m_image.size());
    }

    const QImage& image() const override { return m_image; }

private:
    const QImage m_image;
};

/// A 16:9 cut of a portrait, whose size in pixels depends on the screen's scale.
QImage cameraPicture()
{
    const QImage portrait = accountPicture(1, 320);
    const int side = portrait.width();
    // A portrait 320 pixels wide gives a cut 320 x 180 that starts at y = 40; one 640 wide gives
    // 640 x 360 from y = 80. The cut ends at 11/16 of the width, so it stays inside a square
    // portrait.
    return portrait.copy(0, side / 8, side, side * 9 / 16);
}

class CameraViewModel : public Object, public OLLocalCameraViewModel {
public:
    CameraViewModel()
    {
        imageBufferViewModel = std::make_shared<OLImageBufferViewModel>();
        imageBufferViewModel->imageBufferProcessor = std::make_shared<StillPicture>(cameraPicture());
    }

    void toggleCamera(Callback<void(const Result<>&)> completionHandler) override
    {
        respond(this, [this, completionHandler] {
            // Flips the flag alone; the picture is there whether the camera is on or off.
            isCameraOn.set(!isCameraOn());
            completionHandler(Result<>());
        });
    }
};

/// A factory that hands out the one view model.
template <typename ViewModel>
auto always(std::shared_ptr<ViewModel> viewModel)
{
    return [viewModel] { return viewModel; };
}

/// A factory that makes a new view model each time.
template <typename ViewModel, typename... Args>
auto making(Args... args)
{
    // Copies of the arguments live in the factory, which can therefore be called again and again.
    // A session among them stays alive as long as the factory does, so such a factory must not be
    // stored in the session itself.
    return [args...] { return make<ViewModel>(args...); };
}

} // namespace

SampleSession::SampleSession(QString name, OLSessionParticipantRole role)
    : partnerName(outsideText(std::move(name)))
    , partnerRole(role)
{
    // Reads the members, as name has been moved from by now. The list starts with the partner
    // alone; a scene may replace it.
    sessionList->participants.set({{.name = partnerName, .role = partnerRole}});
}

const std::shared_ptr<SampleRemoteDesktop>& SampleSession::desktop()
{
    // Later calls return the same desktop, so settings made on it before a window opens are what
    // the window shows.
    if (!m_desktop)
        m_desktop = make<SampleRemoteDesktop>();
    return m_desktop;
}

OLSessionTitleViewModelFactory SampleSession::titleViewModelFactory()
{
    // Takes a copy of the name rather than the session, so this factory does not keep the session
    // alive.
    return {[title = partnerName] {
        auto viewModel = std::make_shared<OLSessionTitleViewModel>();
        viewModel->title.set(title);
        return viewModel;
    }};
}

OLSessionRecordingViewModelFactory SampleSession::sessionRecordingViewModelFactory()
{
    return {always(recording)};
}

OLRemoteScreenSessionMessageViewModelFactory SampleSession::sessionMessageViewModelFactory()
{
    return {always(messages)};
}

OLLeaveSessionViewModelFactory SampleSession::leaveSessionViewModelFactory()
{
    return {making<LeaveViewModel>(sharedFrom(this))};
}

OLLocalVoIPViewModelFactory SampleSession::localVoipViewModelFactory()
{
    // The microphone state belongs to each view model made here and is not shared through the
    // session.
    return {making<VoipViewModel>()};
}

OLCustomQualityViewModelFactory SampleSession::customQualityViewModelFactory()
{
    return {making<CustomQualityViewModel>(sharedFrom(this))};
}

OLConnectionInfoViewModelFactory SampleSession::connectionInfoViewModelFactory()
{
    return {making<ConnectionInfoViewModel>(sharedFrom(this))};
}

OLSessionCommentViewModelFactory SampleSession::sessionCommentViewModelFactory()
{
    return {making<CommentViewModel>(sharedFrom(this))};
}

OLWidgetPanelViewModelFactory SampleSession::widgetPanelViewModelFactory()
{
    return {always(panel)};
}

OLWidgetAbstractViewModelFactory SampleSession::widgetAbstractViewModelFactory()
{
    return {always(sessionList)};
}

OLLocalCameraViewModelFactory SampleSession::localCameraViewModelFactory()
{
    return {making<CameraViewModel>()};
}

OLSessionRecordingConnectorViewModelFactory SampleSession::sessionRecordingConnectorViewModelFactory()
{
    return {always(recordingConnector)};
}

OLConfirmRecordingConnectorViewModelFactory SampleSession::confirmRecordingConnectorViewModelFactory()
{
    return {always(confirmRecordingConnector)};
}

OLControlRemoteOLConnectorViewModelFactory SampleSession::controlRemoteOLConnectorViewModelFactory()
{
    return {always(controlRemoteConnector)};
}

OLReceivedMessageBoxConnectorViewModelFactory SampleSession::receivedMessageBoxConnectorViewModelFactory()
{
    return {always(receivedMessageConnector)};
}

OLClipboardConnectorViewModelFactory SampleSession::clipboardConnectorViewModelFactory()
{
    return {making<OLClipboardConnectorViewModel>()};
}

OLMarkerManagerViewModelFactory SampleSession::markerManagerViewModelFactory()
{
    return {making<OLMarkerManagerViewModel>()};
}

OLServerRecordingConnectorViewModelFactory SampleSession::serverRecordingConnectorViewModelFactory()
{
    return {making<OLServerRecordingConnectorViewModel>()};
}

OLClientViewController::Dependencies SampleSession::clientViewDependencies()
{
    // Screen, cursor and title are new with each call, so several windows can show one session.
    // Mouse and keyboard are the desktop itself, and input from any of those windows reaches the
    // same picture.
    return {
        .remoteCursorViewModel = desktop()->remoteCursorViewModelFactory().newRemoteCursorViewModel(),
        .remoteScreenViewModel = desktop()->remoteScreenViewModelFactory().newRemoteScreenViewModel(),
        .mouseViewModel = desktop(),
        .keyboardViewModel = desktop(),
        .sessionRecordingViewModel = recording,
        .titleViewModel = titleViewModelFactory().newSessionTitleViewModel(),
        .messageBoxFactory = messageBoxFactory(),
    };
}

} // namespace ol::sample
