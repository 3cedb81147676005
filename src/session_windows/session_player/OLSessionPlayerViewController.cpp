#include "session_windows/session_player/OLSessionPlayerViewController.h"

#include "core_ui/layout/Layout.h"
#include "session_windows/session_player/OLSessionPlayerVideoCollectionView.h"

#include <QScrollArea>

#include <cmath>
#include <utility>

namespace ol {

namespace ui {

struct OLSessionPlayerView {
    QWidget* screen;
    OLSessionPlayerVideoCollectionView* clientWindowVideoAreaView = new OLSessionPlayerVideoCollectionView;

    QWidget* root = Row{grow(screen), clientWindowVideoAreaView}.gap(Gap::None).align(Align::Fill);
};

} // namespace ui

OLSessionPlayerViewController::OLSessionPlayerViewController(
    std::shared_ptr<OLRemoteCursorViewModel> remoteCursorViewModel,
    std::shared_ptr<OLRemoteScreenViewModel> remoteScreenViewModel,
    std::shared_ptr<OLSessionPlayerViewModel> sessionPlayerViewModel,
    std::shared_ptr<OLSessionPlayerToolbarViewModel> toolbarViewModel,
    std::shared_ptr<OLSessionPlayerVideoListViewModel> videosViewModel)
    : OLClientViewBaseController(std::move(remoteCursorViewModel), std::move(remoteScreenViewModel))
    , m_sessionPlayerViewModel(std::move(sessionPlayerViewModel))
    , m_sessionPlayerToolbarViewModel(std::move(toolbarViewModel))
    , m_videosViewModel(std::move(videosViewModel))
{
}

OLSessionPlayerViewController::~OLSessionPlayerViewController()
{
    // The view is deleted late, and must not keep the videos until then.
    if (m_clientWindowVideoAreaView)
        m_clientWindowVideoAreaView->setVideos({});
}

void OLSessionPlayerViewController::didConstruct()
{
    setToolbarController(
        make<OLSessionPlayerWindowToolbarController>(weakFrom(this), weakFrom(this), m_sessionPlayerToolbarViewModel));
    setHasToolbar(true);
    observe(this, m_sessionPlayerViewModel->title, &OLSessionPlayerViewController::setTitle);
}

QWidget* OLSessionPlayerViewController::loadView()
{
    const ui::OLSessionPlayerView view{.screen = OLClientViewBaseController::loadView()};
    m_clientWindowVideoAreaView = view.clientWindowVideoAreaView;

    bind(m_clientWindowVideoAreaView, m_videosViewModel->videos, &OLSessionPlayerVideoCollectionView::setVideos);
    bindHidden(m_clientWindowVideoAreaView, [this] { return auxiliaryAreaWidth() == 0; });
    return view.root;
}

void OLSessionPlayerViewController::observeRemoteDesktopSize()
{
    clientView()->updateBounds();
    OLClientViewBaseController::observeRemoteDesktopSize();
}

void OLSessionPlayerViewController::toolbarClicked(const ToolbarSender& sender)
{
    OLSessionPlayerToolbarViewModel& player = *m_sessionPlayerToolbarViewModel;
    switch (SessionPlayerToolbarTag(sender.tag)) {
    case SessionPlayerToolbarTag::Close:
        return closeView();
    case SessionPlayerToolbarTag::Play:
        return player.play();
    case SessionPlayerToolbarTag::Pause:
        return player.pause();
    case SessionPlayerToolbarTag::Stop:
        return player.stop();
    case SessionPlayerToolbarTag::Backward:
        return player.backward();
    case SessionPlayerToolbarTag::Forward:
        return player.forward();
    default:
        return OLClientViewBaseController::toolbarClicked(sender);
    }
}

int OLSessionPlayerViewController::auxiliaryAreaWidth() const
{
    return m_videosViewModel->videos().isEmpty() ? 0 : OLSessionPlayerVideoCollectionView::areaWidth;
}

QSize OLSessionPlayerViewController::contentSizeForAvailableSize(QSize available) const
{
    return OLClientViewBaseController::contentSizeForAvailableSize(available) + QSize(auxiliaryAreaWidth(), 0);
}

QSizeF OLSessionPlayerViewController::maximumSize() const
{
    return OLClientViewBaseController::maximumSize() + QSizeF(auxiliaryAreaWidth(), 0);
}

QSizeF OLSessionPlayerViewController::contentAspectRatio() const
{
    const QSizeF recorded = OLClientViewBaseController::contentAspectRatio();
    if (recorded.isEmpty() || !scrollView())
        return {0, 0};

    const double width = scrollView()->width();
    return {width + auxiliaryAreaWidth(), std::floor(width * recorded.height() / recorded.width())};
}

OLSessionPlayerViewControllerFactory::OLSessionPlayerViewControllerFactory(
    std::shared_ptr<OLSessionPlayerSessionViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

std::shared_ptr<OLClientWindowContent> OLSessionPlayerViewControllerFactory::newControllerWithWantsAutolayout(bool)
{
    const auto toolbar = m_viewModel->toolbarViewModelFactory.newSessionPlayerToolbarViewModel();
    const auto videos = m_viewModel->videoListViewModelFactory.newSessionPlayerVideoListViewModel();
    const auto player = m_viewModel->sessionPlayerViewModelFactory.newSessionPlayerViewModel();
    const auto cursor = m_viewModel->remoteCursorViewModelFactory.newRemoteCursorViewModel();
    const auto screen = m_viewModel->remoteScreenViewModelFactory.newRemoteScreenViewModel();
    if (!toolbar || !videos || !player || !cursor || !screen)
        return nullptr;
    return make<OLSessionPlayerViewController>(cursor, screen, player, toolbar, videos);
}

std::shared_ptr<OLClientWindowContentViewControllerFactory>
OLSessionPlayerClientWindowContentAbstractFactoryImpl::remoteScreenFactoryWithViewModel(
    std::shared_ptr<OLSessionPlayerSessionViewModel> viewModel)
{
    return std::make_shared<OLSessionPlayerViewControllerFactory>(std::move(viewModel));
}

} // namespace ol
