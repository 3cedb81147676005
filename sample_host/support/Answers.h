#pragma once

#include "foundation/Callback.h"

#include <QtGlobal>

#include <memory>
#include <utility>

namespace ol::sample {

/// When the sample's view models answer a command. The user interface has to cope with each.
enum class AnswerTiming {
    NextTurn,
    /// Before the command returns.
    AtOnce,
    /// After some seconds on the desktop's clock.
    Late,
};

void setAnswerTiming(AnswerTiming timing);

/// Runs a view model's answer to a command: on the next turn, unless another timing has been set.
void respond(Callback<void()> answer);

/// The same on behalf of `owner`: dropped if that has gone by then, and holding it while it runs.
template <typename O, typename F>
void respond(O* owner, F answer)
{
    respond(weakCallback(owner, std::move(answer)));
}

/// Wraps the reply to a question that is put to the user, so that a second answer logs a warning.
template <typename F>
auto answeredOnce(F reply, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return [reply = std::move(reply), file, line, isAnswered = std::make_shared<bool>()](const auto&... answer) {
        if (std::exchange(*isAnswered, true))
            qWarning("The question of %s:%d was answered twice.", file, line);
        else
            reply(answer...);
    };
}

} // namespace ol::sample
