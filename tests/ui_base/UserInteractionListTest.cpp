/*
 * Checks that tearing down a list of interactions reaches every entry in order, even when the
 * first one destroys the list on the way.
 */
#include "ui_base/OLUserInteractions.h"

#include <gmock/gmock.h>

#include <functional>

namespace ol::test {
namespace {

struct Interaction : OLUserInteractions {
    void teardownUserInteraction() override { onTeardown(); }

    std::function<void()> onTeardown;
};

struct Factory : OLUserInteractionsFactory {
    // The body can use next because default member initializers run before it.
    explicit Factory(std::function<void()> onTeardown) { next->onTeardown = std::move(onTeardown); }
    // Moving leaves next null, so a factory gives its interaction once and null after that.
    std::shared_ptr<OLUserInteractions> newUserInteraction() override { return std::move(next); }

    std::shared_ptr<Interaction> next = std::make_shared<Interaction>();
};

TEST(UserInteractionList, TearsDownInOrderEvenWhenThatEndsTheList)
{
    auto list = std::make_unique<UserInteractionList>();
    std::vector<int> order;
    const auto first = std::make_shared<Factory>([&] {
        order.push_back(1);
        // Destroys the list while its teardown() is still running; the second entry must be torn
        // down all the same.
        list.reset();
    });
    list->add({first, nullptr});
    list->add({first, std::make_shared<Factory>([&] { order.push_back(2); })});

    list->teardown();

    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace ol::test
