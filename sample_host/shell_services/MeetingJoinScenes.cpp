/*
 * Registers two scenes that pass a failed meeting join straight to the result handler and leave
 * the stage unused.
 */
#include "sample_host/support/Scene.h"
#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"

namespace ol::sample {
namespace {

using Kind = OLMainWindowMeetingJoinError::Kind;

auto showFailure(const OLMainWindowMeetingJoinError& error)
{
    // Copies the error, since the argument is a temporary that is gone before the scene opens.
    return [error](Stage&) { OLMainWindowMeetingJoinResultHandler::handle(tl::unexpected(error)); };
}

const Scenes scenes{
    {u"shell_services/meeting_join/invalid_identifier"_s, showFailure({Kind::InvalidMeetingId, u"m123-456-789"_s})},
    {u"shell_services/meeting_join/lan_only"_s, showFailure({Kind::LanOnly})},
};

} // namespace
} // namespace ol::sample
