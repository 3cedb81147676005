#pragma once

#include "session_base/screen/OLClientViewBaseController.h"
#include "view_models/session_base/OLSessionRecordingViewModel.h"
#include "view_models/session_base/OLSessionTitleViewModel.h"

#include <memory>

namespace ol {

class OLMessageBoxFactory;

/// A remote screen that the user controls with mouse and keys.
///
/// Its view is a `Stack`, so `embedSubview(view(), overlay)` lays something over the screen.
class OLClientViewController : public OLClientViewBaseController, public OLClientViewMouseDelegate {
public:
    struct Dependencies {
        std::shared_ptr<OLRemoteCursorViewModel> remoteCursorViewModel;
        std::shared_ptr<OLRemoteScreenViewModel> remoteScreenViewModel;
        std::shared_ptr<OLRemoteScreenMouseViewModel> mouseViewModel;
        std::shared_ptr<OLRemoteScreenKeyboardViewModel> keyboardViewModel;
        /// May be null.
        std::shared_ptr<OLSessionRecordingViewModel> sessionRecordingViewModel;
        std::shared_ptr<OLSessionTitleViewModel> titleViewModel;
        /// Null gives the screen a scaling of its own.
        std::shared_ptr<OLClientWindowContentScalingMediator> scalingMediator;
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory;
    };

    explicit OLClientViewController(Dependencies dependencies);

    /// Can be observed.
    OLScalingMode scalingMode() const { return m_dependencies.scalingMediator->scalingMode(); }
    void setScalingMode(OLScalingMode mode) { m_dependencies.scalingMediator->scalingMode.request(mode); }
    const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory() const { return m_dependencies.messageBoxFactory; }

    void processMouseDown(const QMouseEvent& event, OLClientView& view) override;
    void processMouseDragged(const QMouseEvent& event, OLClientView& view) override;
    void processMouseUp(const QMouseEvent& event, OLClientView& view) override;
    void processMouseMoved(const QMouseEvent& event, OLClientView& view) override;
    bool processScrollWheel(const QWheelEvent& event, OLClientView& view) override;

protected:
    /// An override calls this one first.
    void didConstruct() override;
    QWidget* loadView() override;

private:
    QWidget* makeRecordingSign();
    void releaseButtonsThatAreUp(const QMouseEvent& event, const OLClientView& view);

    Dependencies m_dependencies;
    /// Those that went down on the picture. The partner hears nothing of a click beside it.
    QList<Qt::MouseButton> m_heldButtons;
};

} // namespace ol
