#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "session_base/client_window/OLClientWindowContent.h"

#include <memory>
#include <optional>
#include <vector>

namespace ol {

class OLLeaveSessionController;
class OLLeaveSessionControllerFactory;

/// The window of a remote screen, a waiting room or the session player.
///
/// Only the user's close asks whether to leave, and then leaves the session. `close()` does neither.
class OLClientWindow : public OLWindowController {
public:
    OLClientWindow();
    ~OLClientWindow() override;

    /// Puts `content` in place of what was there. It does not show the window.
    void setClientWindowContentViewController(std::shared_ptr<OLClientWindowContent> content);
    /// Follows the view model's content type with the first factory of that type, and shows the window once one has
    /// yielded content. A type for which there is no content leaves the window as it is.
    void setClientWindowContentViewModel(
        std::shared_ptr<OLClientWindowContentViewModel> viewModel, ClientWindowContentFactories contentViewFactories,
        const std::shared_ptr<OLLeaveSessionControllerFactory>& leaveSessionControllerFactory);
    /// Drops the content, the view model and the leave-session controller. The window stays open.
    void resetClientWindowContent();
    const std::shared_ptr<OLClientWindowContent>& clientWindowContent() const { return m_content; }

    /// Shows the window, and moves it back if it lies beyond the edge of its screen.
    void showWindowInVisibleScreen();
    /// `callback` runs once, when the window next closes.
    void registerForWindowClose(Callback<void()> callback);

    /// Takes the shape that the content would like, unless the window fills the screen.
    void fitToContent();
    /// Keeps `width` free at the right edge of the screen, where a window of the session stands, when this one sizes
    /// and places itself. Only where at least half the screen is left; the user may still move it there.
    void leaveRoomAtRight(int width) { m_roomAtRight = width; }

protected:
    bool windowShouldClose() override;
    void closeForUser() override;
    void windowWillClose() override;

private:
    void showContentOfType(OLClientWindowContentType type);
    void releaseContent();
    void moveIntoScreen();
    void moveInto(const QRect& area);
    /// The part of the screen in which the window sizes and places itself: beside the room that it leaves, with a
    /// margin on the other side.
    QRect ownArea();

    std::shared_ptr<OLClientWindowContentViewModel> m_viewModel;
    ClientWindowContentFactories m_factories;
    std::shared_ptr<OLLeaveSessionController> m_leaveSessionController;
    Subscription m_contentTypeChanges;

    std::shared_ptr<OLClientWindowContent> m_content;
    std::optional<OLClientWindowContentType> m_contentType;
    std::shared_ptr<OLClientWindowToolbarController> m_toolbarController;
    Subscription m_titleChanges;
    /// The size that the window last took by itself. At any other it is the user's, and only its height follows.
    std::optional<QSize> m_fittedSize;
    std::vector<Callback<void()>> m_closeCallbacks;
    int m_roomAtRight = 0;
};

class OLClientWindowFactory {
public:
    virtual ~OLClientWindowFactory() = default;

    virtual std::shared_ptr<OLClientWindow> newClientWindowController() = 0;
};

class OLClientWindowFactoryImpl : public OLClientWindowFactory {
public:
    std::shared_ptr<OLClientWindow> newClientWindowController() override { return make<OLClientWindow>(); }
};

} // namespace ol
