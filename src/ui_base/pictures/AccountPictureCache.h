#pragma once

#include "foundation/Object.h"
#include "ui_base/pictures/OLAccountPictureLoader.h"

#include <QCache>
#include <QSet>

#include <utility>

namespace ol {

/// Account pictures of one size, for a list that paints its rows: ask while painting, and repaint
/// on `pictureLoaded`. The most recently used pictures are kept.
class AccountPictureCache : public Object {
    Q_OBJECT

public:
    /// Without a factory there are no pictures.
    AccountPictureCache(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size);

    /// The picture if it is here. Otherwise null, and it is asked for, once. Account 0 has none.
    QImage picture(quint64 accountId, const std::optional<QString>& baseURL);

Q_SIGNALS:
    void pictureLoaded(quint64 accountId);

private:
    using Key = std::pair<quint64, QString>;

    std::shared_ptr<OLAccountPictureLoader> m_loader;
    int m_size;
    QCache<Key, QImage> m_pictures;
    QSet<Key> m_pending;
};

} // namespace ol
