#pragma once

#include "foundation/Observable.h"
#include "view_models/main_window_pages/OLMainWindowTabIdentifier.h"
#include "view_models/main_window_pages/account/OLMainWindowAccountViewModelComposition.h"

#include <QList>

#include <memory>
#include <optional>

namespace ol {

class OLAccountLoginViewModel;
class OLCreativeStateViewModel;
class OLGlobalAccountStateViewModel;
class OLMainWindowVisibilityViewModel;
class OLUpdateViewModel;

/// What the host can ask of Prime's main window.
class OLMainWindowPrimeDelegate {
public:
    virtual ~OLMainWindowPrimeDelegate() = default;
    /// Tells a user who had chosen the earlier interface that it has gone.
    virtual void showOldUIRemoved() = 0;
    virtual void showFeedback() = 0;
};

/// Where the links of the host's announcements can lead.
class OLMainWindowBannerDelegate {
public:
    virtual ~OLMainWindowBannerDelegate() = default;
    virtual void showAboutDialog() = 0;
    virtual void showLogin() = 0;
};

struct OLMainWindowBannerViewModel {
    /// Set by the main window's controller.
    std::weak_ptr<OLMainWindowBannerDelegate> delegate;
};

struct OLApplicationAppearanceViewModel {
    /// Gives the sidebar the Corvex logo, and keeps it dark.
    Observable<bool> useCorvexUIStyle;
};

struct OLMainWindowTabsVisibilityViewModel {
    /// A page that leaves this list is released. One that comes back starts afresh.
    Observable<QList<OLMainWindowTabIdentifier>> visibleTabs;
};

/// The one sign-in state that every page and dialog shares.
struct OLLoginViewModelComposition {
    std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel;
    std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountStateViewModel;
};

/// Prime's main window. The host fills in every member before it hands this over; no pointer may be null.
class OLMainWindowPrimeViewModel {
public:
    virtual ~OLMainWindowPrimeViewModel() = default;

    /// Asked when the user closes the window.
    virtual bool windowShouldClose() = 0;
    virtual void windowDidBecomeKey() = 0;
    /// The window is closing, also at teardown. A host that lives on in its status item may do nothing.
    virtual void terminateApp() = 0;

    /// Takes the partner field and the Connect button out of the toolbar.
    Observable<bool> instantConnectHidden;
    /// The page that the user chose last, for the host to keep until the next start.
    Observable<std::optional<OLMainWindowTabIdentifier>> lastSelectedTabIdentifier;

    OLMainWindowAccountViewModelComposition accountViewModelComposition;
    OLLoginViewModelComposition loginViewModelComposition;
    std::shared_ptr<OLApplicationAppearanceViewModel> applicationAppearanceViewModel;
    std::shared_ptr<OLCreativeStateViewModel> creativeStateViewModel;
    std::shared_ptr<OLMainWindowBannerViewModel> mainWindowBannerViewModel;
    std::shared_ptr<OLMainWindowTabsVisibilityViewModel> tabsVisibilityViewModel;
    std::shared_ptr<OLUpdateViewModel> updateViewModel;
    std::shared_ptr<OLMainWindowVisibilityViewModel> visibilityViewModel;

    /// Set by the main window's controller.
    std::weak_ptr<OLMainWindowPrimeDelegate> delegate;
};

} // namespace ol
