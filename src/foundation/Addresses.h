#pragma once

#include <QString>
#include <QUrl>

namespace ol {

/// Where the product's web pages and mailboxes are. A host sets these once, before it shows a window:
///
///     Addresses::current().website = QUrl(u"https://www.example.org/"_s);
///
/// A text that stands for an address holds only what is particular to it, such as "help/" or "sales", and is passed
/// through one of the functions below. A translation may put a whole address in its place.
struct Addresses {
    static Addresses& current();

    /// `page` is relative to `website`, and may have a query.
    QUrl onWebsite(const QString& page) const;
    /// `page` is relative to `accountWebsite`, and may have a query.
    QUrl onAccountWebsite(const QString& page) const;
    QUrl helpTopic(int topic) const;
    /// Where an account is created, in the language of the texts.
    QUrl registrationPage() const;
    /// The address of `mailbox` at `mailDomain`.
    QString mailAddress(const QString& mailbox) const;

    QUrl website{QStringLiteral("https://www.example.com/")};
    QUrl accountWebsite{QStringLiteral("https://account.example.com/")};
    QString mailDomain{QStringLiteral("example.com")};
};

} // namespace ol
