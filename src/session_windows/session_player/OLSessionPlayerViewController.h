#pragma once

#include "session_base/screen/OLClientViewBaseController.h"
#include "session_windows/session_player/OLSessionPlayerWindowToolbarController.h"
#include "view_models/session_windows/session_player/OLSessionPlayerViewModel.h"

#include <memory>

namespace ol {

class OLSessionPlayerVideoCollectionView;

/// A recorded screen with its videos beside it. When videos come and go the screen gives way and the window stays.
class OLSessionPlayerViewController : public OLClientViewBaseController, public OLSessionPlayerToolbarVisibility {
public:
    OLSessionPlayerViewController(std::shared_ptr<OLRemoteCursorViewModel> remoteCursorViewModel,
                                  std::shared_ptr<OLRemoteScreenViewModel> remoteScreenViewModel,
                                  std::shared_ptr<OLSessionPlayerViewModel> sessionPlayerViewModel,
                                  std::shared_ptr<OLSessionPlayerToolbarViewModel> toolbarViewModel,
                                  std::shared_ptr<OLSessionPlayerVideoListViewModel> videosViewModel);
    ~OLSessionPlayerViewController() override;

    /// The width of the videos' area; 0 while there are none.
    int auxiliaryAreaWidth() const;

    void toolbarClicked(const ToolbarSender& sender) override;
    QSize contentSizeForAvailableSize(QSize available) const override;
    QSizeF maximumSize() const override;
    QSizeF contentAspectRatio() const override;

protected:
    void didConstruct() override;
    QWidget* loadView() override;
    void observeRemoteDesktopSize() override;

private:
    const std::shared_ptr<OLSessionPlayerViewModel> m_sessionPlayerViewModel;
    const std::shared_ptr<OLSessionPlayerToolbarViewModel> m_sessionPlayerToolbarViewModel;
    const std::shared_ptr<OLSessionPlayerVideoListViewModel> m_videosViewModel;
    OLSessionPlayerVideoCollectionView* m_clientWindowVideoAreaView = nullptr;
};

class OLSessionPlayerViewControllerFactory : public OLClientWindowContentViewControllerFactory {
public:
    explicit OLSessionPlayerViewControllerFactory(std::shared_ptr<OLSessionPlayerSessionViewModel> viewModel);

    OLClientWindowContentType contentType() const override { return OLClientWindowContentType::SessionPlayer; }
    /// Null unless the recording yields all five of its view models.
    std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool wantsAutolayout) override;

private:
    const std::shared_ptr<OLSessionPlayerSessionViewModel> m_viewModel;
};

class OLSessionPlayerClientWindowContentAbstractFactory {
public:
    virtual ~OLSessionPlayerClientWindowContentAbstractFactory() = default;

    virtual std::shared_ptr<OLClientWindowContentViewControllerFactory>
    remoteScreenFactoryWithViewModel(std::shared_ptr<OLSessionPlayerSessionViewModel> viewModel) = 0;
};

class OLSessionPlayerClientWindowContentAbstractFactoryImpl : public OLSessionPlayerClientWindowContentAbstractFactory {
public:
    std::shared_ptr<OLClientWindowContentViewControllerFactory>
    remoteScreenFactoryWithViewModel(std::shared_ptr<OLSessionPlayerSessionViewModel> viewModel) override;
};

} // namespace ol
