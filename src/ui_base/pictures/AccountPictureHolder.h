#pragma once

#include "foundation/Observable.h"
#include "ui_base/pictures/OLAccountPictureLoader.h"

namespace ol {

class AccountPictureCache;

/// The picture of the one account that a view shows now; a plain member of its controller.
/// A picture that arrives for an account shown earlier is kept for later, but never shown.
class AccountPictureHolder {
public:
    /// Without a factory there are no pictures.
    AccountPictureHolder(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size);
    ~AccountPictureHolder();
    Q_DISABLE_COPY_MOVE(AccountPictureHolder)

    /// Account 0 is nobody.
    void load(quint64 accountId, const std::optional<QString>& baseURL);
    void clear() { load(0, std::nullopt); }

    /// Null until the picture is here, and for an account that has none.
    Observable<QImage> picture;

private:
    void update();

    std::shared_ptr<AccountPictureCache> m_cache;
    QMetaObject::Connection m_connection;
    quint64 m_accountId = 0;
    qint64 m_shownKey = 0;
    std::optional<QString> m_baseURL;
};

} // namespace ol
