#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

#include <QString>

#include <memory>
#include <optional>

/// \file
/// The session dashboard, whose every part is a web page of the host. The user interface sets the callbacks; the host
/// calls them on behalf of its pages, from any thread.

namespace ol {

class OLDashboardViewModel {
public:
    virtual ~OLDashboardViewModel() = default;

    Observable<bool> dashboardAvailable;
    /// Turning false takes an open dashboard away.
    Observable<bool> dashboardEnabled;
    /// Written by the user interface.
    Observable<bool> dashboardVisible;
    /// One preview page in place of the navigation and its pages.
    Observable<bool> shouldDisplayDashboardPreview;
};

class OLDashboardNavigationBarViewModel {
public:
    virtual ~OLDashboardNavigationBarViewModel() = default;

    std::shared_ptr<OLWebViewDataSource> navigationBarDataSource;
    Callback<void(double height)> panelHeightCallback;
    Callback<void()> backCallback;
};

class OLDashboardPageViewModel {
public:
    virtual ~OLDashboardPageViewModel() = default;

    QString identifier;
    std::shared_ptr<OLWebViewDataSource> webViewDataSource;
};

class OLDashboardNavigationViewModel {
public:
    virtual ~OLDashboardNavigationViewModel() = default;

    /// Null for a page that does not exist. A page that does is asked for once.
    virtual std::shared_ptr<OLDashboardPageViewModel> pageViewModelForIdentifier(const QString& identifier) = 0;

    std::shared_ptr<OLWebViewDataSource> navigationDataSource;
    Callback<void(double width)> panelWidthCallback;
    Callback<void(std::optional<QString> identifier)> selectPageCallback;
    Callback<void()> backCallback;
    /// Closes the session.
    Callback<void()> closeCallback;
};

class OLDashboardPreviewViewModel {
public:
    virtual ~OLDashboardPreviewViewModel() = default;

    std::shared_ptr<OLWebViewDataSource> webViewDataSource;
    Callback<void()> backCallback;
};

struct OLDashboardNavigationViewModelFactory {
    Callback<std::shared_ptr<OLDashboardNavigationBarViewModel>()> newNavigationBarViewModel;
    Callback<std::shared_ptr<OLDashboardNavigationViewModel>()> newNavigationViewModel;
};

struct OLDashboardPreviewViewModelFactory {
    Callback<std::shared_ptr<OLDashboardPreviewViewModel>()> newPreviewViewModel;
};

struct OLDashboardViewModelComposition {
    std::shared_ptr<OLDashboardViewModel> viewModel;
    OLDashboardNavigationViewModelFactory navigationViewModelFactory;
    OLDashboardPreviewViewModelFactory previewViewModelFactory;
};

} // namespace ol
