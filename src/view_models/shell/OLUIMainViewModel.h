#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

/// What the host can ask of the main user interface of any edition.
class OLUIMainDelegate {
public:
    virtual ~OLUIMainDelegate() = default;

    virtual void showMainWindow() = 0;
    virtual void minimizeMainWindow() = 0;
    /// Answers, once and before it returns, whether the person at the computer can see that the program runs.
    virtual void checkLegality(const Callback<void(bool isVisible)>& responseCallback) = 0;
};

class OLUIMainViewModel {
public:
    virtual ~OLUIMainViewModel() = default;

    /// Set by the main user interface as it is created.
    std::weak_ptr<OLUIMainDelegate> delegate;
};

struct OLUIMainViewModelFactory {
    Callback<std::shared_ptr<OLUIMainViewModel>()> newUIMainViewModel;
};

} // namespace ol
