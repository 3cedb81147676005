#include "session_base/screen/OLClientViewBaseController.h"

#include "core_ui/theme/Theme.h"
#include "session_base/client_window/OLClientWindow.h"

#include <QScrollArea>

namespace ol {

namespace {

constexpr QSize minimumScreenSize{320, 200};
/// Stands in until the remote screen has a size.
constexpr QSize defaultScreenSize{960, 540};

} // namespace

OLClientViewBaseController::OLClientViewBaseController(std::shared_ptr<OLRemoteCursorViewModel> remoteCursorViewModel,
                                                       std::shared_ptr<OLRemoteScreenViewModel> remoteScreenViewModel)
    : m_cursor(std::move(remoteCursorViewModel))
    , m_screen(std::move(remoteScreenViewModel))
{
}

OLClientViewBaseController::~OLClientViewBaseController()
{
    // The view is deleted late, and must not keep the view models until then.
    if (!m_clientView)
        return;
    m_clientView->setKeyboardViewModel(nullptr);
    m_clientView->setRemoteCursorViewModel(nullptr);
    m_clientView->setImageBufferViewModel(nullptr);
}

QWidget* OLClientViewBaseController::loadView()
{
    m_clientView = new OLClientView;
    m_clientView->setImageBufferViewModel(m_screen->imageBufferViewModel);
    m_clientView->setRemoteCursorViewModel(m_cursor);

    m_scrollView = new QScrollArea;
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setFocusPolicy(Qt::NoFocus);
    m_scrollView->setMinimumSize(minimumScreenSize);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setWidget(m_clientView);
    Theme::setAppearance(m_scrollView, Appearance::Dark);
    Theme::setBackgroundRole(m_scrollView, ColorRole::Canvas);

    observeChanges(this, m_screen->remoteOriginalSize, [this] { observeRemoteDesktopSize(); });
    return m_scrollView;
}

void OLClientViewBaseController::setToolbarController(std::shared_ptr<OLClientWindowToolbarController> controller)
{
    m_toolbarController = std::move(controller);
}

std::shared_ptr<OLClientWindowToolbarController> OLClientViewBaseController::toolbarController() const
{
    return m_hasToolbar ? m_toolbarController : nullptr;
}

void OLClientViewBaseController::closeView()
{
    if (OLWindow* shownIn = window())
        shownIn->performClose();
}

void OLClientViewBaseController::observeRemoteDesktopSize()
{
    if (!remoteSize().isEmpty())
        invalidateViewFrame();
}

void OLClientViewBaseController::invalidateViewFrame()
{
    const OLWindow* shownIn = window();
    if (const auto clientWindow =
            std::dynamic_pointer_cast<OLClientWindow>(shownIn ? shownIn->windowController() : nullptr))
        clientWindow->fitToContent();
}

QWidget* OLClientViewBaseController::viewInitialFirstResponder()
{
    view();
    return m_clientView;
}

QSize OLClientViewBaseController::remoteSize() const
{
    return validPictureSize(m_screen->remoteOriginalSize());
}

QSize OLClientViewBaseController::contentSizeForAvailableSize(QSize available) const
{
    const QSize size = remoteSize().isEmpty() ? defaultScreenSize : remoteSize();
    return size.scaled(size.boundedTo(available), Qt::KeepAspectRatio).expandedTo(minimumScreenSize);
}

QSizeF OLClientViewBaseController::maximumSize() const
{
    return remoteSize();
}

QSizeF OLClientViewBaseController::contentAspectRatio() const
{
    return remoteSize();
}

} // namespace ol
