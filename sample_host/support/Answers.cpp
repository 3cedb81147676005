/*
 * Runs an answer on the next turn, at once or late, according to one timing that the whole program
 * shares.
 */
#include "sample_host/support/Answers.h"

#include "core_ui/desktop/Timer.h"
#include "foundation/MainQueue.h"

#include <QCoreApplication>

namespace ol::sample {
namespace {

constexpr std::chrono::seconds lateness{3};

// Read whenever `respond` is called, so a change does not affect answers that are already queued.
AnswerTiming currentTiming = AnswerTiming::NextTurn;

} // namespace

void setAnswerTiming(AnswerTiming timing)
{
    currentTiming = timing;
}

void respond(Callback<void()> answer)
{
    switch (currentTiming) {
    case AnswerTiming::NextTurn:
        return dispatchAsync(std::move(answer));
    case AnswerTiming::AtOnce:
        return answer();
    case AnswerTiming::Late:
        return dispatchAfter(QCoreApplication::instance(), lateness, std::move(answer));
    }
}

} // namespace ol::sample
