#pragma once

#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "ui_base/pictures/OLAccountPictureLoader.h"

namespace ol {

/// The picture of the one account that a view shows now; a plain member of its controller.
/// Every load asks the loader again, so that a picture that changed under the same address shows.
class AccountPictureHolder {
public:
    /// Without a factory there are no pictures.
    AccountPictureHolder(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size);
    Q_DISABLE_COPY_MOVE(AccountPictureHolder)

    /// Account 0 is nobody. Another account's picture goes at once; the same account's stays until the new one is here.
    void load(quint64 accountId, const std::optional<QString>& baseURL);
    void clear() { load(0, std::nullopt); }

    /// Null until the picture is here, and for an account that has none.
    Observable<QImage> picture;

private:
    void show(quint64 request, const QImage& answer);

    const std::shared_ptr<OLAccountPictureLoader> m_loader;
    const int m_size;
    /// Gone with the holder, so that an answer after that finds nobody.
    const std::shared_ptr<Object> m_lifetime = make<Object>();
    quint64 m_accountId = 0;
    /// Requests are numbered in the order they are made.
    quint64 m_lastRequest = 0;
    quint64 m_firstRequestForAccount = 0;
    quint64 m_shownRequest = 0;
};

} // namespace ol
