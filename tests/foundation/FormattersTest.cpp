/*
 * Checks small helpers that turn values into what a user reads or sees: grouped ids, hidden
 * passwords, window placement, sorting, text cutting, sizes and addresses. The tests share no
 * state, though the sorting test changes the default locale of the whole process and puts it back.
 */
#include "foundation/Addresses.h"
#include "foundation/ByteCount.h"
#include "foundation/Graphemes.h"
#include "foundation/NaturalOrder.h"
#include "foundation/OLGoldenRect.h"
#include "foundation/OLIDFormatter.h"
#include "foundation/OLPasswordObfuscator.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace ol {
namespace {

TEST(OLIDFormatter, GroupsDigitsAndLeavesAnythingElseAlone)
{
    // Spaces are dropped before the digits are grouped in threes from the right, so ten digits
    // begin with a group of one. A dot or a letter makes the text something other than an id, and
    // it comes back as typed.
    const std::pair<QString, QString> cases[] = {
        {u"482915307"_s, u"482 915 307"_s},
        {u"1482915307"_s, u"1 482 915 307"_s},
        {u" 48 29153 07"_s, u"482 915 307"_s},
        {u"482"_s, u"482"_s},
        {u""_s, u""_s},
        {u"192.168.0.12"_s, u"192.168.0.12"_s},
        {u"Office 1234"_s, u"Office 1234"_s},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(OLIDFormatter::validateID(typed), shown);
}

TEST(OLPasswordObfuscator, HidesEvenTheLength)
{
    OLPasswordObfuscator obfuscator;
    EXPECT_TRUE(obfuscator.publicPassword().isEmpty());

    obfuscator.privatePassword.set(u"a"_s);
    // Taken from a password of one letter and compared below with one of 22, so the dots can't
    // give the length away.
    const QString dots = obfuscator.publicPassword();
    obfuscator.privatePassword.set(u"a much longer password"_s);
    EXPECT_FALSE(dots.isEmpty());
    EXPECT_EQ(obfuscator.publicPassword(), dots);
}

TEST(OLGoldenRect, SitsAboveTheMiddleAndKeepsItsTopLeftCornerInside)
{
    const QRect screen(100, 50, 1000, 1200);
    // Across, the spare 600 is halved: 100 + 300 = 400. Down, about 0.382 of the spare 1000 goes
    // above: 50 + 382 = 432, where the middle would be 550.
    EXPECT_EQ(OLGoldenRectWithSizeInRect({400, 200}, screen), QRect(400, 432, 400, 200));
    // With no room to spare the offset stays at zero instead of turning negative, so the overflow
    // is to the right and below.
    EXPECT_EQ(OLGoldenRectWithSizeInRect({2000, 2000}, screen), QRect(100, 50, 2000, 2000));
}

TEST(NaturalOrder, CountsNumbersAndIgnoresCaseEvenInTheCLocale)
{
    const auto restore = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    // Comparing code units would put "Ärger" last and "PC 10" before "pc 2". Here the letter sorts
    // beside A, and 2 counts as less than 10.
    const QStringList ordered{u""_s, u"alpha"_s, u"Ärger"_s, u"Beta"_s, u"pc 2"_s, u"PC 10"_s};

    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        for (qsizetype i = 1; i < ordered.size(); ++i) {
            EXPECT_TRUE(naturalLess(ordered[i - 1], ordered[i])) << i;
            // The sort key must give the same order as the direct comparison, or lists sorted by
            // one and by the other would differ.
            EXPECT_LT(naturalSortKey(ordered[i - 1]).compare(naturalSortKey(ordered[i])), 0) << i;
        }
        EXPECT_EQ(naturalCompare(u"Office", u"office"), 0);
    }
}

TEST(Graphemes, NeverSplitWhatLooksLikeOneCharacter)
{
    const QString accented = u"e\u0301"_s;
    const QString flag = u"\U0001F1F8\U0001F1EA"_s;
    // Seven UTF-16 units but three characters: e with its accent is two units, the flag is two
    // surrogate pairs, and x is one.
    const QString text = accented + flag + u'x';

    EXPECT_EQ(graphemeCount(text), 3);
    EXPECT_EQ(graphemeCount(QString()), 0);
    EXPECT_EQ(firstGraphemes(text, 0), QString());
    EXPECT_EQ(firstGraphemes(text, 2), accented + flag);
    // Asking for more than there is gives the whole text.
    EXPECT_EQ(firstGraphemes(text, 9), text);
}

TEST(ByteCount, CountsInThousandsAndNeverGoesNegative)
{
    // The decimal sign is left out because it depends on the locale. Counting in 1024s would give
    // about 1.43 instead of 1.5.
    EXPECT_TRUE(stringWithByteCount(1'500'000).endsWith(u"5 MB"));
    // The largest unsigned value would read as -1 if it were turned into a signed one.
    EXPECT_FALSE(stringWithByteCount(~quint64{0}).startsWith(u'-'));
}

TEST(Addresses, FollowTheHostsSettingsUnlessTheTextIsAWholeAddress)
{
    const Addresses addresses{.website = QUrl(u"https://example.org/product"_s)};

    EXPECT_EQ(addresses.helpTopic(2).toString(), u"https://example.org/product/help/?topic=2"_s);
    // A text that is already a complete address is returned as it is, without the website before
    // it. The same goes for a mail address with its own domain below.
    EXPECT_EQ(addresses.onWebsite(u"https://example.net/de"_s).toString(), u"https://example.net/de"_s);
    EXPECT_EQ(addresses.registrationPage().toString(), u"https://account.example.com/register?lang=en"_s);
    EXPECT_EQ(addresses.mailAddress(u"sales"_s), u"sales@example.com"_s);
    EXPECT_EQ(addresses.mailAddress(u"help@example.net"_s), u"help@example.net"_s);
}

} // namespace
} // namespace ol
