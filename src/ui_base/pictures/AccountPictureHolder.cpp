#include "ui_base/pictures/AccountPictureHolder.h"

#include "ui_base/pictures/AccountPictureCache.h"

namespace ol {

AccountPictureHolder::AccountPictureHolder(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size)
    : m_cache(make<AccountPictureCache>(factory, size))
{
    m_connection =
        QObject::connect(m_cache.get(), &AccountPictureCache::pictureLoaded, m_cache.get(), [this](quint64 accountId) {
            if (accountId == m_accountId)
                update();
        });
}

AccountPictureHolder::~AccountPictureHolder()
{
    QObject::disconnect(m_connection);
}

void AccountPictureHolder::load(quint64 accountId, const std::optional<QString>& baseURL)
{
    m_accountId = accountId;
    m_baseURL = baseURL;
    update();
}

void AccountPictureHolder::update()
{
    const QImage current = m_cache->picture(m_accountId, m_baseURL);
    if (current.cacheKey() != m_shownKey) {
        m_shownKey = current.cacheKey();
        picture.set(current);
    }
}

} // namespace ol
