#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "sample_host/session_base/DesktopPicture.h"
#include "view_models/session_base/OLCustomQualityViewModel.h"
#include "view_models/session_base/OLRemoteInputViewModels.h"
#include "view_models/session_base/OLRemoteScreenViewModel.h"

#include <memory>
#include <vector>

namespace ol::sample {

/// A made-up computer with two monitors. Its chart moves, its windows can be dragged, its notes take typing, and
/// its sketch pad can be drawn on. Create it with `make()`; what its factories make keeps it alive.
class SampleRemoteDesktop : public Object,
                            public OLImageBufferProcessor,
                            public OLRemoteScreenMouseViewModel,
                            public OLRemoteScreenKeyboardViewModel {
public:
    static constexpr int numberOfMonitors = 2;

    OLRemoteScreenViewModelFactory remoteScreenViewModelFactory();
    OLRemoteCursorViewModelFactory remoteCursorViewModelFactory();
    OLRemoteScreenMouseViewModelFactory mouseViewModelFactory();
    OLRemoteScreenKeyboardViewModelFactory keyboardViewModelFactory();
    /// One more view of the picture.
    std::shared_ptr<OLImageBufferViewModel> newImageBufferViewModel();

    /// Shows a line on the desktop for some seconds: the visible effect of a command.
    void showNotice(const QString& text);
    /// Sends the whole picture again.
    void refresh();

    /// Noted as read, which is what a view does as it paints the picture.
    const QImage& image() const override;
    void mouseMoved(QPoint position) override;
    void mouseDown(Qt::MouseButton button, QPoint position) override;
    void mouseUp(Qt::MouseButton button, QPoint position) override;
    void scrollWheel(QPoint angleDelta, QPoint position) override;
    void keyDown(const OLKeyStroke& stroke) override;
    void keyUp(const OLKeyStroke&) override {}

    /// 0 or 1. Any other number shows both, side by side.
    Observable<int> selectedMonitor;
    /// Of each monitor.
    Observable<QSize> resolution{QSize(1280, 720)};
    Observable<OLColorDepth> colorDepth{OLColorDepth::Full};
    Observable<bool> showsWallpaper{true};
    /// Shows only the window in front.
    Observable<bool> showsSingleWindow;
    Observable<bool> showsRemoteCursor;
    /// A click or a key unlocks it.
    Observable<bool> isLocked;
    /// Off, the chart stands still, as in a paused recording. It also stands still while no window shows the
    /// picture: a tick draws only if a view has painted since the last one.
    Observable<bool> isMoving{true};

    const DesktopPicture& picture() const { return m_picture; }

protected:
    void didConstruct() override;

private:
    QRect shownArea() const;
    QPoint toDesktop(QPoint position) const;
    void redraw(const QRect& desktopRect);

    DesktopPicture m_picture;
    QImage m_image;
    std::vector<std::weak_ptr<OLImageBufferViewModel>> m_viewers;
    Observable<QPoint> m_pointer{QPoint(640, 420)};
    Timer m_animation;
    mutable bool m_wasPainted = false;
    Timer m_noticeTimeout;
};

} // namespace ol::sample
