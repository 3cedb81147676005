#pragma once

#include "foundation/Observable.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLFileTransferAccountDelegate {
public:
    virtual ~OLFileTransferAccountDelegate() = default;

    /// Account 0 has no picture.
    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// Whose files a pane shows.
class OLFileTransferAccountViewModel {
public:
    virtual ~OLFileTransferAccountViewModel() = default;

    /// Answers through the delegate.
    virtual void loadInitialAccountPicture() = 0;

    std::weak_ptr<OLFileTransferAccountDelegate> delegate;
    Observable<bool> isLocalAccount;
    Observable<QString> name;
    /// Shown in place of `name`, unless it is empty.
    Observable<QString> displayName;
};

} // namespace ol
