#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/session_base/OLClientWindowContentViewModel.h"
#include "view_models/session_base/OLImageBufferViewModel.h"
#include "view_models/session_base/OLRemoteScreenViewModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace ol {

class OLSessionPlayerViewModel {
public:
    virtual ~OLSessionPlayerViewModel() = default;

    Observable<QString> title;
};

struct OLSessionPlayerViewModelFactory {
    Callback<std::shared_ptr<OLSessionPlayerViewModel>()> newSessionPlayerViewModel;
};

class OLSessionPlayerToolbarViewModel {
public:
    virtual ~OLSessionPlayerToolbarViewModel() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void backward() = 0;
    virtual void forward() = 0;

    Observable<bool> playEnabled;
    Observable<bool> pauseEnabled;
    Observable<bool> stopEnabled;
    Observable<bool> backwardEnabled;
    Observable<bool> forwardEnabled;
    /// Position and length.
    Observable<QString> timerLabel{QStringLiteral("00:00 / 00:00")};
};

struct OLSessionPlayerToolbarViewModelFactory {
    Callback<std::shared_ptr<OLSessionPlayerToolbarViewModel>()> newSessionPlayerToolbarViewModel;
};

/// One recorded video stream. It does not change while it is in the list.
struct OLSessionPlayerVideoViewModel {
    bool isPresenter = false;
    qint64 videoIdentifier = 0;
    std::shared_ptr<OLImageBufferViewModel> imageBufferViewModel;
};

class OLSessionPlayerVideoListViewModel {
public:
    virtual ~OLSessionPlayerVideoListViewModel() = default;

    /// Those at the present position of the recording, in any order.
    Observable<QList<OLSessionPlayerVideoViewModel>> videos;
};

struct OLSessionPlayerVideoListViewModelFactory {
    Callback<std::shared_ptr<OLSessionPlayerVideoListViewModel>()> newSessionPlayerVideoListViewModel;
};

/// A recording. Its window shows once the content type is `SessionPlayer`, if all five factories yield a view model.
class OLSessionPlayerSessionViewModel : public OLClientWindowContentViewModel {
public:
    OLSessionPlayerToolbarViewModelFactory toolbarViewModelFactory;
    OLSessionPlayerVideoListViewModelFactory videoListViewModelFactory;
    OLSessionPlayerViewModelFactory sessionPlayerViewModelFactory;
    OLRemoteCursorViewModelFactory remoteCursorViewModelFactory;
    OLRemoteScreenViewModelFactory remoteScreenViewModelFactory;
};

struct OLSessionPlayerSessionViewModelFactory {
    Callback<std::shared_ptr<OLSessionPlayerSessionViewModel>()> newSessionPlayerSessionViewModel;
};

} // namespace ol
