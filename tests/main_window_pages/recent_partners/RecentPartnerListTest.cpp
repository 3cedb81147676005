#include "main_window_pages/recent_partners/RecentPartnerList.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

OLMRURemoteControlItem contact(const QString& name, quint64 accountId)
{
    return {.name = name, .iconType = OLMRURemoteControlItemIconType::Contact, .accountId = accountId};
}

class RecentPartnerListTest : public UiTest {
protected:
    /// Shows a list with these contacts in turn, painting each, and gives its first row's picture at the end.
    QImage firstPictureAfter(const QList<OLMRURemoteControlItem>& contacts)
    {
        auto* list = new RecentPartnerList(std::make_shared<sample::SampleAccountPictureLoaderFactory>());
        stage.show(list, {300, 2 * RecentPartnerList::RowHeight});
        settle();
        for (const OLMRURemoteControlItem& item : contacts) {
            list->items.setItems({item});
            list->viewport()->repaint();
        }
        settle();
        return list->viewport()->grab().toImage().copy(0, 0, RecentPartnerList::RowHeight,
                                                       RecentPartnerList::RowHeight);
    }
};

TEST_F(RecentPartnerListTest, ARowWhoseContactChangesNeverShowsThePictureThatArrivesForTheLastOne)
{
    const QImage first = firstPictureAfter({contact(u"Ines Duarte"_s, 1)});
    const QImage second = firstPictureAfter({contact(u"Tomas Lind"_s, 2)});
    ASSERT_NE(first, second);

    // The first contact's picture arrives after the row has passed to the second.
    EXPECT_EQ(firstPictureAfter({contact(u"Ines Duarte"_s, 1), contact(u"Tomas Lind"_s, 2)}), second);
}

} // namespace
} // namespace ol::test
