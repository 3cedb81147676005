#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/windows/Application.h"
#include "foundation/Strings.h"
#include "main_window_pages/account/AccountPageTexts.h"
#include "main_window_pages/account/OLMainWindowAccountViewControllerFactory.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/main_window_pages/SinglePageTest.h"
#include "tests/support/HeldPictures.h"
#include "tests/support/Menus.h"
#include "view_models/partner_list/notifications/OLPLNotificationCenterViewModel.h"

#include <QLabel>

namespace ol::test {
namespace {

using namespace L10nGlobal;

class MockPreferencesMediator : public OLPreferencesMediator {
public:
    MOCK_METHOD(void, openPreferences, (), (override));
    MOCK_METHOD(void, openPreferencePaneWithType, (OLPreferencePaneType), (override));
};

class MockPartnerList : public OLPLSelectionMediatorDelegate {
public:
    MOCK_METHOD(void, selectPLItemWithIdentifier, (const std::optional<OLPLItemIdentifier>&), (override));
};

class AccountPageTest : public SinglePageTest {
protected:
    AccountPageTest()
        : AccountPageTest(nullptr)
    {
    }

    /// Pictures come from the sample unless the test holds them.
    explicit AccountPageTest(std::shared_ptr<HeldPictures> heldPictures)
        : pictures(std::move(heldPictures))
    {
        show(OLMainWindowAccountViewControllerFactory({
            .viewModel = viewModel,
            .accountPictureLoaderFactory = pictures ? pictures : services.accountPictureLoaderFactory,
            .messageBoxFactory = services.messageBoxFactory,
            .loginMediator = loginMediator,
            .preferencesMediator = preferences,
            .plSelectionMediator = services.plSelectionMediator,
            .plUtils = services.plUtils,
        }));
    }

    const OLSidebarItemAccountData& person() const { return *entry().accountData; }

    const OLMainWindowAccountViewModelComposition viewModel = pages->accountViewModelComposition();
    const std::shared_ptr<MockLoginMediator> loginMediator = std::make_shared<testing::StrictMock<MockLoginMediator>>();
    const std::shared_ptr<MockPreferencesMediator> preferences = std::make_shared<MockPreferencesMediator>();
    const std::shared_ptr<HeldPictures> pictures;
};

class AccountPagePictureTest : public AccountPageTest {
protected:
    AccountPagePictureTest()
        : AccountPageTest(std::make_shared<HeldPictures>())
    {
    }

    QImage shownPicture() const { return find<OLAccountImageView>(page.lock()->view())->account().image; }

    /// The page's own, apart from its notifications' smaller ones.
    QList<HeldPictures::Request> requests() const
    {
        QList<HeldPictures::Request> own;
        std::copy_if(pictures->requests.cbegin(), pictures->requests.cend(), std::back_inserter(own),
                     [](const HeldPictures::Request& request) { return request.size == 128; });
        return own;
    }
};

TEST_F(AccountPageTest, TheEntryFollowsTheAccountUntilItSignsOut)
{
    EXPECT_EQ(person().name(), sample::SampleAccount::userName);
    EXPECT_FALSE(person().image().isNull());
    EXPECT_EQ(entry().badgeText(), u"4"_s);

    using Type = OLPLItemIndicatorType;
    const std::pair<Type, Paint> colors[] = {{Type::None, {}},
                                             {Type::Offline, {}},
                                             {Type::Online, ColorRole::Good},
                                             {Type::Away, ColorRole::Warning},
                                             {Type::Busy, ColorRole::Bad}};
    for (const auto& [type, color] : colors) {
        viewModel.accountDetailViewModel->indicatorType.set(type);
        EXPECT_EQ(person().indicatorColor(), color);
        EXPECT_EQ(find<OLAccountImageView>(page.lock()->view())->account().indicatorColor, color);
    }

    EXPECT_CALL(*preferences, openPreferencePaneWithType(OLPreferencePaneType::Account));
    click(window, IDS_TABPAGE_ACCOUNT_SETTINGS);

    click(window, IDS_TABPAGE_ACCOUNT_SIGN_OUT);
    EXPECT_TRUE(shows(window, IDS_TABPAGE_PLACEHOLDER_ACCOUNT));
    EXPECT_EQ(person().name(), QString(IDS_SIGN_IN_SIGN_UP));
    EXPECT_TRUE(person().image().isNull());
    EXPECT_FALSE(person().hasIndicator());
    EXPECT_EQ(entry().badgeText(), u"0"_s);
}

TEST_F(AccountPageTest, SelectingItAsksToSignInOnlyWhenThereIsNoAccount)
{
    for (const auto state : {OLGlobalAccountState::StartingUp, OLGlobalAccountState::Offline}) {
        pages->globalAccountState->accountState.set(state);
        page.lock()->sidebarItemDidSelect();
    }

    pages->globalAccountState->accountState.set(OLGlobalAccountState::NoAccount);
    EXPECT_CALL(*loginMediator, logInWithReason);
    page.lock()->sidebarItemDidSelect();
}

TEST_F(AccountPageTest, APictureThatArrivesAfterSigningOutIsNotShown)
{
    const auto delegate = viewModel.accountDetailViewModel->delegate.lock();
    delegate->updateAccountPictureWithAccountId(42, std::nullopt);
    delegate->updateAccountPictureWithAccountId(0, std::nullopt);
    settle();
    EXPECT_TRUE(person().image().isNull());
}

TEST_F(AccountPagePictureTest, LoadsOnEveryUpdateAndDropsWhatComesTooLate)
{
    ASSERT_EQ(requests().size(), 1);
    const quint64 own = requests()[0].accountId;
    const QImage before = sample::accountPicture(1, 128);
    const QImage after = sample::accountPicture(2, 128);
    requests()[0].answer({before});
    EXPECT_EQ(shownPicture(), before);

    const auto delegate = viewModel.accountDetailViewModel->delegate.lock();
    delegate->updateAccountPictureWithAccountId(own, std::nullopt);
    ASSERT_EQ(requests().size(), 2);
    requests()[1].answer({after});
    EXPECT_EQ(shownPicture(), after);
    EXPECT_EQ(person().image(), after);

    delegate->updateAccountPictureWithAccountId(0, std::nullopt);
    EXPECT_TRUE(shownPicture().isNull());
    EXPECT_TRUE(person().image().isNull());

    delegate->updateAccountPictureWithAccountId(own, std::nullopt);
    delegate->updateAccountPictureWithAccountId(own + 1, std::nullopt);
    requests()[2].answer({before});
    EXPECT_TRUE(shownPicture().isNull());
    requests()[3].answer({after});
    EXPECT_EQ(shownPicture(), after);
}

TEST_F(AccountPageTest, AnswersItsNotifications)
{
    const auto partnerList = std::make_shared<MockPartnerList>();
    services.plSelectionMediator->delegate = partnerList;
    const sample::Entry serviceCase = pages->account->entryNamed(u"Paula Reyes"_s);
    QLabel* row = find<QLabel>(window, serviceCase->name());

    EXPECT_CALL(*partnerList, selectPLItemWithIdentifier(std::optional(serviceCase->identifier)));
    click(row);

    viewModel.plNotificationCenterViewModel->contactRequestViewModel->delegate.lock()->handleActionWithError(
        {.errorDescription = u"The request has expired"_s});
    EXPECT_EQ(shownBox().title, u"The request has expired"_s);
    shownBox().pressDefault();

    rightClick(row, {});
    settle();
    EXPECT_EQ(Application::windows().size(), 2);
    removePage();
    EXPECT_EQ(Application::windows().size(), 1);
}

} // namespace
} // namespace ol::test
