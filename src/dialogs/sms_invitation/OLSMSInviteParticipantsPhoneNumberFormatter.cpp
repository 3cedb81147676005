/*
 * Reduces a typed phone number to a plus sign and digits, and spaces one for display, both against
 * a list of country prefixes. The check and the spacing share one prefix search, so the space
 * falls after the prefix that the check found.
 */
#include "dialogs/sms_invitation/OLSMSInviteParticipantsPhoneNumberFormatter.h"

#include "dialogs/sms_invitation/SMSInvitationTexts.h"

#include <QRegularExpression>

#include <algorithm>

namespace ol {

OLSMSInviteParticipantsPhoneNumberFormatter::OLSMSInviteParticipantsPhoneNumberFormatter(
    QStringList sortedCountryPrefixes)
    : m_sortedCountryPrefixes(std::move(sortedCountryPrefixes))
{
}

QString OLSMSInviteParticipantsPhoneNumberFormatter::stringForObjectValue(const QString& number) const
{
    const qsizetype length = prefixLength(number);
    return length == 0 ? number : QString(number).insert(length, u' ');
}

tl::expected<QString, QString> OLSMSInviteParticipantsPhoneNumberFormatter::getObjectValue(const QString& text) const
{
    static const QRegularExpression decoration(u"[^0-9+]"_s);
    const QString number = QString(text).remove(decoration);
    const QString complaint = L10nGlobal::IDS_SEND_SMS_INVITE_INVALID_COUNTRY_CODE_TITLE;

    // The only plus must come first: 4420 has none and +44+20 has its last at index 3, so both
    // fail. An empty number passes.
    if (!number.isEmpty() && number.lastIndexOf(u'+') != 0)
        return tl::unexpected(complaint);

    // Measures the raw text, spaces included. If +44 is the longest prefix, +99 still passes, but
    // +991 does not.
    const bool mayBeUnfinished =
        text.isEmpty() || std::ranges::any_of(m_sortedCountryPrefixes, [&](const QString& prefix) {
            return text.size() <= prefix.size();
        });
    if (!mayBeUnfinished && prefixLength(number) == 0)
        return tl::unexpected<QString>(text + u' ' + complaint);
    return number;
}

qsizetype OLSMSInviteParticipantsPhoneNumberFormatter::prefixLength(const QString& number) const
{
    // The first match wins, so the order of the list matters: with +1 ahead of +1242, +1242555 is
    // split after +1.
    const auto prefix = std::ranges::find_if(m_sortedCountryPrefixes,
                                             [&](const QString& candidate) { return number.startsWith(candidate); });
    return prefix == m_sortedCountryPrefixes.end() ? 0 : prefix->size();
}

} // namespace ol
