/*
 * Checks which picture a holder shows when answers arrive in different orders, late or after its
 * end. The picture source keeps each request until the test answers it by its index, so the test
 * sets the order in which answers come in.
 */
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/HeldPictures.h"
#include "tests/support/UiTest.h"
#include "ui_base/pictures/AccountPictureHolder.h"

namespace ol::test {
namespace {

using AccountPictureTest = UiTest;

TEST_F(AccountPictureTest, EveryLoadAsksAgainSoThatAChangedPictureShows)
{
    const auto pictures = std::make_shared<HeldPictures>();
    const QImage before = sample::accountPicture(1, 32);
    const QImage after = sample::accountPicture(8, 32);
    AccountPictureHolder holder(pictures, 32);

    holder.load(1, u"https://pictures.example.com/"_s);
    // An answered request stays in the list, so the second load is found at index 1.
    pictures->requests[0].answer({before});
    holder.load(1, u"https://pictures.example.com/"_s);
    ASSERT_EQ(pictures->requests.size(), 2);
    EXPECT_EQ(pictures->requests[1].baseURL, u"https://pictures.example.com/"_s);
    EXPECT_EQ(holder.picture.get(), before) << "the same person's picture stays while it loads again";
    pictures->requests[1].answer({after});
    EXPECT_EQ(holder.picture.get(), after);

    // Nothing answers this load: switching to another account has to clear the picture at once.
    holder.load(2, std::nullopt);
    EXPECT_TRUE(holder.picture.get().isNull()) << "someone else's picture never stands in";
}

TEST_F(AccountPictureTest, DropsAnAnswerThatComesTooLate)
{
    const QImage first = sample::accountPicture(1, 32);
    const QImage second = sample::accountPicture(2, 32);
    // `loads` holds account ids in the order they are loaded, with 0 for nobody, and `answerOrder`
    // holds indices into the requests. Loads {1, 1} answered in the order {1, 0} show `second`:
    // the newer request delivers it, and the older one's `first` must then be dropped.
    struct Case {
        const char* name;
        QList<quint64> loads;
        QList<int> answerOrder;
        QImage shown;
    };
    const Case cases[] = {
        {"for an account shown earlier", {1, 2}, {1, 0}, second},
        {"for an account shown before nobody", {1, 0}, {0}, {}},
        {"for an account shown before nobody and again", {1, 0, 1}, {0}, {}},
        {"overtaken by a later answer for the same account", {1, 1}, {1, 0}, second},
        {"after an earlier answer for the same account", {1, 1}, {0, 1}, second},
    };
    for (const Case& c : cases) {
        const auto pictures = std::make_shared<HeldPictures>();
        AccountPictureHolder holder(pictures, 32);
        for (const quint64 accountId : c.loads)
            holder.load(accountId, std::nullopt);
        const QImage answers[] = {first, second};
        // The picture goes by request and not by account, which tells two loads of the same
        // account apart.
        for (const int request : c.answerOrder)
            pictures->requests[request].answer({answers[request]});
        EXPECT_EQ(holder.picture.get(), c.shown) << c.name;
    }
}

TEST_F(AccountPictureTest, IgnoresAnswersAfterItsEnd)
{
    const auto pictures = std::make_shared<HeldPictures>();
    {
        AccountPictureHolder holder(pictures, 32);
        // The holder ends with its request still open. Answering afterwards must do no harm, so
        // there is no value left to compare.
        holder.load(1, std::nullopt);
    }
    ASSERT_EQ(pictures->requests.size(), 1);
    pictures->requests[0].answer({sample::accountPicture(1, 32)});
}

} // namespace
} // namespace ol::test
