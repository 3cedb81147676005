/*
 * Checks what a callback does when it has nothing to call: when it is empty, when it clears itself
 * while running, and when the owner of a weak one has gone.
 */
#include "foundation/Error.h"
#include "foundation/MainQueue.h"
#include "foundation/Object.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace ol {
namespace {

enum class Answer { Yes, No };

static_assert(!std::is_invocable_v<Callback<Answer()>>, "an empty callback must not answer yes");
static_assert(!std::is_invocable_v<Callback<Result<>()>>, "an empty callback must not report success");

TEST(Callback, MayBeEmptyOrReplacedWhileItRuns)
{
    EXPECT_FALSE(Callback<bool()>()());
    EXPECT_EQ(Callback<Answer()>().callOr(Answer::No), Answer::No);

    Callback<QString()> callback;
    // The closure clears the callback that holds it and then reads its own capture, so it must
    // outlive the assignment.
    callback = [&callback, captured = QString(100, u'x')] {
        callback = nullptr;
        return captured;
    };
    EXPECT_EQ(callback().size(), 100);
    EXPECT_FALSE(callback);
}

TEST(Callback, AWeakOneStopsWithItsOwner)
{
    struct Asker : Object {
        Answer ask(int) { return Answer::Yes; }
    };
    auto asker = make<Asker>();
    const Callback<Answer(int)> ask = weakCallback(asker.get(), &Asker::ask, Answer::No);
    EXPECT_EQ(ask.callOr(Answer::No, 1), Answer::Yes);

    // Queued while the owner lives, but the owner goes before the events run, so the block must be
    // dropped.
    dispatchAsync(asker.get(), [] { ADD_FAILURE(); });
    asker.reset();
    QCoreApplication::processEvents();
    // The two fallbacks differ on purpose: No comes from weakCallback, so the weak callback still
    // counts as callable and callOr's Yes is not used.
    EXPECT_EQ(ask.callOr(Answer::Yes, 1), Answer::No);
}

} // namespace
} // namespace ol
