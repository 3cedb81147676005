#pragma once

#include "foundation/Callback.h"

#include <QStringList>

#include <tl/expected.hpp>

namespace ol {

/// A failure in words for the person at the computer.
struct Error {
    QString errorDescription;   ///< What happened.
    QString recoverySuggestion; ///< What to try.

    /// For callers that tell failures apart; never shown.
    QString domain;
    int code = 0;

    /// The buttons of the error's alert, and what is told the index of the one chosen.
    QStringList recoveryOptions;
    Callback<void(int option)> attemptRecovery;
};

template <typename T = void>
using Result = tl::expected<T, Error>;

} // namespace ol
