#pragma once

#include "foundation/Callback.h"
#include "view_models/dialogs/feedback/OLFeedbackType.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

#include <QSize>

#include <memory>

namespace ol {

class OLFeedbackDelegate {
public:
    virtual ~OLFeedbackDelegate() = default;

    /// Fixes the size of the page. Unless it is centred, the window keeps its bottom left corner.
    virtual void resizeToSize(QSize size, bool centering) = 0;
    virtual void closeFeedback() = 0;
};

class OLFeedbackViewModel {
public:
    virtual ~OLFeedbackViewModel() = default;

    std::weak_ptr<OLFeedbackDelegate> delegate;
    std::shared_ptr<OLWebViewDataSource> webViewDataSource;
};

struct OLFeedbackViewModelFactory {
    Callback<std::shared_ptr<OLFeedbackViewModel>(OLFeedbackType)> newFeedbackViewModelWithFeedbackType;
};

} // namespace ol
