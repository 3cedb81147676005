#pragma once

#include <QString>

#include <tl/expected.hpp>

namespace ol {

/// Why a meeting could not be joined.
struct OLMainWindowMeetingJoinError {
    enum class Kind {
        InvalidMeetingId,
        LanOnly,
    };

    Kind kind = Kind::InvalidMeetingId;
    /// For `InvalidMeetingId`: an example of a well-formed meeting identifier.
    QString text;
};

using OLMainWindowMeetingJoinResult = tl::expected<void, OLMainWindowMeetingJoinError>;

} // namespace ol
