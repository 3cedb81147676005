/*
 * Compares the sidebar entries of the main window's pages with one table of identifiers, titles,
 * places and images. The factories are asked directly for each row, and the sidebar of the window
 * that the fixture opened is then compared with the whole table.
 */
#include "main_window_pages/account/AccountPageTexts.h"
#include "main_window_pages/chat/ChatPageTexts.h"
#include "main_window_pages/meeting/MeetingPageTexts.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"
#include "main_window_pages/partners/PartnersPageTexts.h"
#include "main_window_pages/remote_access/RemoteAccessTexts.h"
#include "main_window_pages/vantor/VantorPageTexts.h"
#include "tests/main_window_pages/ConnectionPageTest.h"

namespace ol::test {

using namespace L10nGlobal;

namespace {

class PageTableTest : public ConnectionPageTest {
protected:
    PageTableTest()
        : ConnectionPageTest(OLMainWindowTabIdentifierRemoteControl)
    {
    }
};

TEST_F(PageTableTest, EveryPageHasItsEntryInItsPlace)
{
    struct Row {
        OLMainWindowTabIdentifier identifier;
        QString title;
        int sortOrder;
        bool hasImage;
    };
    // The rows stand in rising sort order, because their identifiers are also the order expected
    // in the sidebar.
    const std::vector<Row> table{
        {OLMainWindowTabIdentifierAccount, IDS_OPTIONS_TAB_ACCOUNT, 100, false},
        {OLMainWindowTabIdentifierRemoteControl, IDS_BUDDY_REMOTE_CONTROL, 200, true},
        {OLMainWindowTabIdentifierRemoteAccess, IDS_LICENSE_REMOTE_ACCESS, 210, true},
        {OLMainWindowTabIdentifierMeeting, IDS_TABPAGE_MEETING, 300, true},
        {OLMainWindowTabIdentifierPartnerlist, IDS_MAIN_PARTNER_LIST, 400, true},
        {OLMainWindowTabIdentifierChat, IDS_CHAT, 500, true},
        {OLMainWindowTabIdentifierVantor, IDS_TABPAGE_VANTOR, 600, true},
        {OLMainWindowTabIdentifierOnboarding, IDS_TABPAGE_ONBOARDING, 700, true},
    };

    const SidebarItemFactories factories = pages->pageFactories({});
    QStringList identifiers;
    for (const Row& row : table) {
        SCOPED_TRACE(row.identifier.toStdString());
        identifiers << row.identifier;
        const auto& factory = factories.value(row.identifier);
        // A missing identifier gives a null factory, which the next lines would dereference, so
        // the test stops here.
        ASSERT_TRUE(factory);

        const auto page = factory->newSidebarItemViewController();
        const auto another = factory->newSidebarItemViewController();
        ASSERT_TRUE(page && another);
        // A factory makes a new page at each call and must not hand out a shared one.
        EXPECT_NE(page, another);
        const OLSidebarItemData& data = page->sidebarItemData();
        // Compares addresses: the page must return the same object each time, or the reference
        // taken above could dangle.
        EXPECT_EQ(&data, &page->sidebarItemData());
        EXPECT_EQ(data.identifier, row.identifier);
        EXPECT_EQ(data.title, row.title);
        EXPECT_EQ(data.sortOrder, row.sortOrder);
        EXPECT_EQ(!data.image.isNull(), row.hasImage);
        // An entry has either an image or account data, never both. The account row is the one
        // without an image.
        EXPECT_EQ(data.accountData.has_value(), !row.hasImage);
        EXPECT_TRUE(data.saveSelection);
    }
    // The loop can't notice a page that the table lacks; this comparison does, and it checks the
    // order as well.
    EXPECT_EQ(controller->sidebar()->itemIdentifiers(), identifiers);
}

} // namespace

} // namespace ol::test
