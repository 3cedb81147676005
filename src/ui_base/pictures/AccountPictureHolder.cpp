/*
 * Numbers each load and lets an answer through only if it was asked for the account now shown and
 * no later request has been answered before it.
 */
#include "ui_base/pictures/AccountPictureHolder.h"

namespace ol {

AccountPictureHolder::AccountPictureHolder(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, int size)
    : m_loader(factory ? factory->newAccountPictureLoader() : nullptr)
    , m_size(size)
{
}

void AccountPictureHolder::load(quint64 accountId, const std::optional<QString>& baseURL)
{
    const quint64 request = ++m_lastRequest;
    if (accountId != m_accountId) {
        m_accountId = accountId;
        // With loads 1 and 2 for one account and 3 for another, this becomes 3, so late answers 1
        // and 2 are dropped.
        m_firstRequestForAccount = request;
        if (!picture.get().isNull())
            picture.set({});
    }
    // The change of account is recorded by now, so a plain clear also shuts out answers still on
    // their way.
    if (accountId == 0 || !m_loader)
        return;

    m_loader->loadAccountPictureWithAccountId(
        accountId, baseURL, m_size,
        weakCallback(m_lifetime.get(),
                     [this, request](const OLAccountPictureLoaderContainer& result) { show(request, result.image); }));
}

void AccountPictureHolder::show(quint64 request, const QImage& answer)
{
    // An answer for an account shown earlier, or one that a later answer has overtaken, comes too late.
    if (request < m_firstRequestForAccount || request < m_shownRequest)
        return;
    // If 4 and 5 ask for the same account and 5 answers first, 4 is dropped.
    m_shownRequest = request;
    picture.set(answer);
}

} // namespace ol
