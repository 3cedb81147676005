#pragma once

#include <QStringList>

#include <tl/expected.hpp>

namespace ol {

/// Checks a typed phone number, and spaces one for reading.
class OLSMSInviteParticipantsPhoneNumberFormatter {
public:
    explicit OLSMSInviteParticipantsPhoneNumberFormatter(QStringList sortedCountryPrefixes);

    /// The number with a space after the first prefix that it begins with.
    QString stringForObjectValue(const QString& number) const;
    /// The plus sign and the digits of `text`, or what is wrong with it. A text that is no longer than the longest
    /// prefix need not have one yet.
    tl::expected<QString, QString> getObjectValue(const QString& text) const;

private:
    qsizetype prefixLength(const QString& number) const;

    QStringList m_sortedCountryPrefixes;
};

} // namespace ol
