#include "ui_base/pictures/AccountPictureCache.h"

namespace ol {
namespace {

/// More than any screen shows at once, so that painting never evicts what it is about to paint.
constexpr int keptPictures = 512;

} // namespace

AccountPictureCache::AccountPictureCache(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size)
    : m_loader(factory ? factory->newAccountPictureLoader() : nullptr)
    , m_size(size)
    , m_pictures(keptPictures)
{
}

QImage AccountPictureCache::picture(quint64 accountId, const std::optional<QString>& baseURL)
{
    if (accountId == 0 || !m_loader)
        return {};

    const Key key{accountId, baseURL.value_or(QString())};
    if (!m_pictures.contains(key) && !m_pending.contains(key)) {
        m_pending.insert(key);
        m_loader->loadAccountPictureWithAccountId(
            accountId, baseURL, m_size, weakCallback(this, [this, key](const OLAccountPictureLoaderContainer& result) {
                // "None" is kept too, or every repaint would ask again.
                m_pictures.insert(key, new QImage(result.image));
                m_pending.remove(key);
                Q_EMIT pictureLoaded(key.first);
            }));
    }

    const QImage* kept = m_pictures.object(key);
    return kept ? *kept : QImage();
}

} // namespace ol
