/*
 * Checks texts that are declared with an identifier and an English wording, and are filled and
 * translated when read.
 */
#include "foundation/Text.h"
#include "foundation/Observable.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gmock/gmock.h>

namespace ol {
namespace {

OL_TEXT(IDS_GREETING, "Hello");
OL_TEXT(IDS_SENT_P2, "%1 sent %2 files");

// A text with placeholders can't pass for a finished string, nor be called with too few values.
static_assert(!std::is_convertible_v<decltype(IDS_SENT_P2), QString>);
static_assert(!std::is_invocable_v<decltype(IDS_SENT_P2), QString>);

TEST(Text, IsFilledInOnePass)
{
    // The %2 inside the first value stays as it is; filling one placeholder after the other would
    // replace it too.
    EXPECT_EQ(IDS_SENT_P2(u"100% %2"_s, 3), "100% %2 sent 3 files");
}

TEST(Text, IsTranslatedByIdentifier)
{
    struct German : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char*, int) const override
        {
            // The lookup gets the identifier, not the wording. A null string means no translation,
            // so the other text stays English.
            return source == "IDS_GREETING"_L1 ? u"Hallo"_s : QString();
        }
    } german;

    // The reader is made before the translator is installed and still follows it, because it looks
    // the text up at each call.
    const Reader<QString> greeting = IDS_GREETING;
    EXPECT_EQ(greeting(), "Hello");
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(greeting(), "Hallo");
    EXPECT_EQ(IDS_SENT_P2(u"Ann"_s, 2), "Ann sent 2 files");
}

} // namespace
} // namespace ol
