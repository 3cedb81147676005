#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>

namespace ol {

/// The user's note on a session.
class OLSessionCommentViewModel {
public:
    virtual ~OLSessionCommentViewModel() = default;

    /// Comes each time that the user has finished editing `comment`.
    virtual void saveComment() = 0;

    Observable<QString> comment;
};

struct OLSessionCommentViewModelFactory {
    Callback<std::shared_ptr<OLSessionCommentViewModel>()> newSessionCommentViewModel;
};

} // namespace ol
