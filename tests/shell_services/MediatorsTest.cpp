#include "foundation/Strings.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "shell_services/OLLoginMediator.h"

#include <gmock/gmock.h>

using namespace testing;

namespace ol {
namespace {

struct MockDelegate : OLLoginMediatorDelegate, OLDiscoveryMediatorDelegate {
    MOCK_METHOD(void, logInWithReason, (const std::optional<QString>&, OLWindow*, Callback<void(bool)>), (override));
    MOCK_METHOD(void, createAccount, (), (override));
    MOCK_METHOD(void, requestDiscoveryWindow, (), (override));
};

TEST(Mediators, PassRequestsToTheDelegateAndItsAnswerBack)
{
    const auto delegate = std::make_shared<StrictMock<MockDelegate>>();
    OLLoginMediatorImpl login;
    OLDiscoveryMediator discovery;
    login.delegate = delegate;
    discovery.delegate = delegate;

    MockFunction<void(bool)> answer;
    EXPECT_CALL(*delegate, logInWithReason(Eq(std::nullopt), nullptr, _));
    EXPECT_CALL(*delegate, logInWithReason(Optional(u"To invite"_s), nullptr, _)).WillOnce(InvokeArgument<2>(true));
    EXPECT_CALL(answer, Call(true));
    EXPECT_CALL(*delegate, createAccount);
    EXPECT_CALL(*delegate, requestDiscoveryWindow);

    login.logIn();
    login.logInWithReason(u"To invite"_s, nullptr, answer.AsStdFunction());
    login.createAccount();
    discovery.showDiscoveryWindow();
}

TEST(Mediators, DropRequestsOnceTheDelegateHasGone)
{
    auto delegate = std::make_shared<StrictMock<MockDelegate>>();
    OLLoginMediatorImpl login;
    OLDiscoveryMediator discovery;
    login.delegate = delegate;
    discovery.delegate = delegate;
    delegate.reset();

    login.logInWithReason(std::nullopt, nullptr, [](bool) { ADD_FAILURE() << "Nobody was there to answer"; });
    login.createAccount();
    discovery.showDiscoveryWindow();
}

} // namespace
} // namespace ol
