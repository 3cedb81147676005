/*
 * Builds web and mail addresses from the bases held in the one shared Addresses, reading them
 * afresh on each call. Web pages all go through pageOn(), so a page given as a whole address
 * replaces the site.
 */
#include "foundation/Addresses.h"

#include "foundation/CommonTexts.h"

#include <QUrlQuery>

namespace ol {

namespace {

QUrl pageOn(QUrl site, const QString& page)
{
    // Without the slash, resolving would replace the last folder of a site such as https://example.com/product.
    if (!site.path().endsWith(u'/'))
        site.setPath(site.path() + u'/');
    // On a site with the path /product, "help/" leads to /product/help/.
    return site.resolved(QUrl(page));
}

} // namespace

Addresses& Addresses::current()
{
    static Addresses addresses;
    return addresses;
}

QUrl Addresses::onWebsite(const QString& page) const
{
    return pageOn(website, page);
}

QUrl Addresses::onAccountWebsite(const QString& page) const
{
    return pageOn(accountWebsite, page);
}

QUrl Addresses::helpTopic(int topic) const
{
    return onWebsite(u"help/?topic="_s + QString::number(topic));
}

QUrl Addresses::registrationPage() const
{
    QUrl page = onAccountWebsite(u"register"_s);
    // This replaces any query that the page already had.
    page.setQuery(QUrlQuery{{u"lang"_s, L10nGlobal::IDS_LNG}});
    return page;
}

QString Addresses::mailAddress(const QString& mailbox) const
{
    // A mailbox with an @ is taken as a whole address.
    return mailbox.contains(u'@') ? mailbox : mailbox + u'@' + mailDomain;
}

} // namespace ol
