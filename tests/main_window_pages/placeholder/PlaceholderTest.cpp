#include "core_ui/controls/OLSpinner.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "foundation/Addresses.h"
#include "main_window_pages/placeholder/PlaceholderTexts.h"
#include "tests/main_window_pages/ConnectionPageTest.h"

namespace ol::test {

using namespace L10nGlobal;

namespace {

class PlaceholderTest : public ConnectionPageTest {
protected:
    PlaceholderTest()
        : ConnectionPageTest(OLMainWindowTabIdentifierPartnerlist)
    {
    }
};

TEST_F(PlaceholderTest, SaysWhyTheAccountIsAwayAndGivesWayAfterSignIn)
{
    pages->status->connectivity.set(sample::Connectivity::Connecting);
    EXPECT_TRUE(shows(window, IDS_ACCOUNT_CONNECTIVITY_STARTUP));
    EXPECT_TRUE(find<OLSpinner>(window)->isAnimating());

    pages->status->connectivity.set(sample::Connectivity::Offline);
    EXPECT_TRUE(shows(window, IDS_ACCOUNT_CONNECTIVITY_OFFLINE));
    EXPECT_TRUE(shows(window, IDS_ACCOUNT_CONNECTIVITY_RECONNECTING));

    pages->login->signOut();
    pages->status->connectivity.set(sample::Connectivity::Online);
    settle();
    click(window, IDS_BUDDY_LOGIN_CREATE_ACCOUNT);
    EXPECT_EQ(desktop->openedURLs, QList{Addresses::current().registrationPage()});

    click(window, IDS_BUDDY_SIGNIN);
    EXPECT_FALSE(shows(window, IDS_BUDDY_LOGIN_CREATE_ACCOUNT));
}

} // namespace

} // namespace ol::test
