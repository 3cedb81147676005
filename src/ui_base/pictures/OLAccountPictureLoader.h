#pragma once

#include "foundation/Callback.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace ol {

struct OLAccountPictureLoaderContainer {
    /// Null when the account has no picture.
    QImage image;
};

/// The host's source of account pictures. Views use `AccountPictureHolder` or `AccountPictureCache`.
class OLAccountPictureLoader {
public:
    using ReturnCallback = Callback<void(const OLAccountPictureLoaderContainer&)>;

    virtual ~OLAccountPictureLoader() = default;

    /// Answers on the main thread, at once or later. The size is the square's side.
    virtual void loadAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& baseURL, int size,
                                                 ReturnCallback returnCallback) = 0;

    /// A local file that holds the picture, if there is one now.
    virtual std::optional<QUrl> accountPictureFileURLWithAccountId(quint64 accountId,
                                                                   const std::optional<QString>& baseURL, int size) = 0;
};

class OLAccountPictureLoaderFactory {
public:
    virtual ~OLAccountPictureLoaderFactory() = default;

    virtual std::shared_ptr<OLAccountPictureLoader> newAccountPictureLoader() = 0;
};

} // namespace ol
