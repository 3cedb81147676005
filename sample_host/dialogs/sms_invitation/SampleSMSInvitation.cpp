/*
 * Stands in for the service behind the two invitation dialogs: the phone number itself decides how
 * sending ends, and session codes come from a counter. The number field drives the SMS side. An
 * observer on recipientText derives the country and sendEnabled from what is typed, and choosing a
 * country rewrites recipientText, which runs the same observer. Answers go back through respond,
 * and the factories at the end make a new view model for each request.
 */
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"

#include "core_ui/desktop/Desktop.h"
#include "sample_host/support/Answers.h"

namespace ol::sample {

namespace {

std::optional<SMSInvitationErrorCode> failureFor(const QString& number)
{
    // The length counts the plus sign and the country code, and it is tested before the endings:
    // +44000 has six characters and is an invalid number, while +4412000 has eight and gets as far
    // as SendFailed.
    constexpr int shortestNumber = 8;
    if (number.size() < shortestNumber)
        return SMSInvitationErrorCode::InvalidNumberFormat;
    if (number.endsWith(u"000"))
        return SMSInvitationErrorCode::SendFailed;
    if (number.endsWith(u"888"))
        return SMSInvitationErrorCode::SoftLimitReached;
    if (number.endsWith(u"999"))
        return SMSInvitationErrorCode::HardLimitReached;
    return std::nullopt;
}

class SampleSessionCodeInvitationViewModel final : public OLSessionCodeInvitationViewModel {
public:
    void
    createServiceCaseWithServiceCaseCreatedCallback(Callback<void(const std::optional<QString>&)> created,
                                                    Callback<void(const std::optional<Error>&)> completion) override
    {
        // The number is taken when the case is asked for, not when the answer runs, so two
        // requests in a row get s27-604-318 and s27-604-319 whatever the timing of their answers.
        respond([created, completion, number = m_nextNumber++] {
            completion(std::nullopt);
            created(u"s27-604-%1"_s.arg(number));
        });
    }

    void smsPopoverDidShow() override { smsPromoteHidden.set(true); }

private:
    int m_nextNumber = 318;
};

} // namespace

SampleSMSInvitationViewModel::SampleSMSInvitationViewModel(const QString& identifier, OLPListServiceCaseTypes type)
{
    serviceCaseID.set(identifier);
    serviceCaseType.set(type);

    const OLCountryCodePickerItem home{u"United Kingdom"_s, u"GB"_s, u"+44"_s};
    countries.set({
        {u"Australia"_s, u"AU"_s, u"+61"_s},
        {u"Brazil"_s, u"BR"_s, u"+55"_s},
        {u"Canada"_s, u"CA"_s, u"+1"_s},
        {u"Finland"_s, u"FI"_s, u"+358"_s},
        {u"France"_s, u"FR"_s, u"+33"_s},
        {u"Germany"_s, u"DE"_s, u"+49"_s},
        {u"India"_s, u"IN"_s, u"+91"_s},
        {u"Japan"_s, u"JP"_s, u"+81"_s},
        {u"Nigeria"_s, u"NG"_s, u"+234"_s},
        {u"Portugal"_s, u"PT"_s, u"+351"_s},
        {u"Sweden"_s, u"SE"_s, u"+46"_s},
        home,
        {u"United States"_s, u"US"_s, u"+1"_s},
    });
    QStringList codes;
    for (const OLCountryCodePickerItem& country : countries.get())
        codes.append(country.countryCode);
    countryCodes.set(codes);

    // The observer has to be in place before recipientText gets its first value below, as that
    // value is what selects the home country. The first match in the list wins, so a typed +1
    // gives Canada and not the United States. A code that is already current is left alone, which
    // keeps a United States chosen by hand.
    observe(this, recipientText, [this](const QString& number) {
        const auto& all = countries.get();
        const auto country =
            std::ranges::find_if(all, [&](const auto& candidate) { return number.startsWith(candidate.countryCode); });
        if (country != all.end() && country->countryCode != countryCode.get()) {
            countryIsoCode.set(country->isoCode);
            countryCode.set(country->countryCode);
        }
        // The bare country code is not enough: +44 alone leaves sending off, +447 turns it on.
        sendEnabled.set(number.size() > countryCode.get().size());
    });
    recipientText.set(home.countryCode);
}

void SampleSMSInvitationViewModel::sendInvite(const QString&, Callback<void(const SendResult&)> completionHandler)
{
    respond(this, [this, completionHandler] {
        if (const auto code = failureFor(recipientText.get()))
            completionHandler(tl::unexpected(SMSInvitationError{*code, serviceCaseType.get()}));
        else
            completionHandler({});
    });
}

void SampleSMSInvitationViewModel::connectToSession()
{
    Desktop::current().showNotification(
        {.key = serviceCaseID.get(),
         .title = u"Waiting for your customer"_s,
         .text = u"%1 has been invited to session %2."_s.arg(recipientText.get(), serviceCaseID.get())});
}

void SampleSMSInvitationViewModel::updateCountryCodeWithCountry(const OLCountryCodePickerItem& country)
{
    const QString& number = recipientText.get();
    // The old code is cut off before the new one replaces it: +4477 becomes +3377 for France. A
    // number that does not start with the old code is dropped whole.
    const QString subscriber = number.startsWith(countryCode.get()) ? number.mid(countryCode.get().size()) : QString();
    // The country goes first and the number last. The observer then finds the code unchanged and
    // keeps this ISO code; the other way round, picking the United States while +44 is current
    // would end up as Canada.
    countryIsoCode.set(country.isoCode);
    countryCode.set(country.countryCode);
    recipientText.set(country.countryCode + subscriber);
}

OLSMSInvitationViewModelFactory smsInvitationViewModelFactory()
{
    return {[](const QString& identifier, OLPListServiceCaseTypes type) {
        return make<SampleSMSInvitationViewModel>(identifier, type);
    }};
}

OLSessionCodeInvitationViewModelFactory sessionCodeInvitationViewModelFactory()
{
    return {[] { return make<SampleSessionCodeInvitationViewModel>(); }};
}

} // namespace ol::sample
