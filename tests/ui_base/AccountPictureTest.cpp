#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/UiTest.h"
#include "ui_base/pictures/AccountPictureHolder.h"

namespace ol::test {
namespace {

/// Answers when the test says so.
struct HeldPictures : OLAccountPictureLoaderFactory,
                      OLAccountPictureLoader,
                      std::enable_shared_from_this<HeldPictures> {
    std::shared_ptr<OLAccountPictureLoader> newAccountPictureLoader() override { return shared_from_this(); }
    std::optional<QUrl> accountPictureFileURLWithAccountId(quint64, const std::optional<QString>&, int) override
    {
        return {};
    }
    void loadAccountPictureWithAccountId(quint64, const std::optional<QString>&, int, ReturnCallback callback) override
    {
        requests << callback;
    }

    QList<ReturnCallback> requests;
};

using AccountPictureTest = UiTest;

TEST_F(AccountPictureTest, ALatePictureIsKeptButNotShownForSomeoneElse)
{
    const auto pictures = std::make_shared<HeldPictures>();
    const QImage first = sample::accountPicture(1, 32);
    const QImage second = sample::accountPicture(2, 32);
    AccountPictureHolder holder(pictures, 32);

    holder.load(1, {});
    holder.load(2, {});
    pictures->requests[1]({second});
    pictures->requests[0]({first});
    EXPECT_EQ(holder.picture.get(), second);

    holder.load(1, {});
    EXPECT_EQ(holder.picture.get(), first);
    holder.clear();
    EXPECT_TRUE(holder.picture.get().isNull());
    EXPECT_EQ(pictures->requests.size(), 2);
}

TEST_F(AccountPictureTest, AsksOnceForEachAddressAndIgnoresAnswersAfterItsEnd)
{
    const auto pictures = std::make_shared<HeldPictures>();
    {
        AccountPictureHolder holder(pictures, 32);
        holder.load(1, u"old"_s);
        holder.load(1, u"old"_s);
        pictures->requests[0]({});
        holder.load(1, u"old"_s);
        holder.load(1, u"new"_s);
    }
    ASSERT_EQ(pictures->requests.size(), 2);
    pictures->requests[1]({sample::accountPicture(1, 32)});
}

} // namespace
} // namespace ol::test
