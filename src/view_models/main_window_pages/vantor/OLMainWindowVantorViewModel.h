/*
 * Declares the view model that controls the page's unseen badge and is told when the user has
 * selected the page.
 */
#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <memory>

namespace ol {

class OLMainWindowVantorViewModel {
public:
    virtual ~OLMainWindowVantorViewModel() = default;

    /// The user has selected the page.
    virtual void markAsSeen() = 0;

    Observable<bool> showUnseenBadge;
};

struct OLMainWindowVantorViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowVantorViewModel>()> newMainWindowVantorViewModel;
};

} // namespace ol
