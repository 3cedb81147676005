#include "main_window_pages/recent_partners/RecentPartnerList.h"
#include "tests/support/UiTest.h"
#include "ui_base/pictures/OLAccountPictureLoader.h"

namespace ol::test {
namespace {

/// Answers when the test says so, for each account in turn.
struct HeldPictures : OLAccountPictureLoaderFactory,
                      OLAccountPictureLoader,
                      std::enable_shared_from_this<HeldPictures> {
    std::shared_ptr<OLAccountPictureLoader> newAccountPictureLoader() override { return shared_from_this(); }
    std::optional<QUrl> accountPictureFileURLWithAccountId(quint64, const std::optional<QString>&, int) override
    {
        return {};
    }
    void loadAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>&, int,
                                         ReturnCallback callback) override
    {
        requests[accountId] = std::move(callback);
    }

    void answer(quint64 accountId, QColor color)
    {
        QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
        picture.fill(color);
        requests.take(accountId)({picture});
    }

    QMap<quint64, ReturnCallback> requests;
};

OLMRURemoteControlItem contact(const QString& name, quint64 accountId)
{
    return {.name = name, .iconType = OLMRURemoteControlItemIconType::Contact, .accountId = accountId};
}

using RecentPartnerListTest = UiTest;

TEST_F(RecentPartnerListTest, ARowThatChangesHandsNeverShowsThePictureOfItsLastContact)
{
    const auto pictures = std::make_shared<HeldPictures>();
    auto* list = new RecentPartnerList(pictures);
    stage.show(list, {300, 3 * RecentPartnerList::RowHeight});
    const auto pictureInFirstRow = [list] {
        settle();
        return list->viewport()->grab().toImage().pixelColor(16, RecentPartnerList::RowHeight / 2);
    };

    list->items.setItems({contact(u"Ines Duarte"_s, 1)});
    pictureInFirstRow();
    ASSERT_TRUE(pictures->requests.contains(1));

    list->items.setItems({contact(u"Tomas Lind"_s, 2)});
    pictureInFirstRow();
    pictures->answer(1, Qt::red);
    EXPECT_NE(pictureInFirstRow(), QColor(Qt::red));

    pictures->answer(2, Qt::blue);
    EXPECT_EQ(pictureInFirstRow(), QColor(Qt::blue));
    list->items.setItems({contact(u"Ines Duarte"_s, 1)});
    EXPECT_EQ(pictureInFirstRow(), QColor(Qt::red));
}

} // namespace
} // namespace ol::test
