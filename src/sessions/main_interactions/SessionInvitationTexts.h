#pragma once

#include "foundation/Text.h"

/// In all of these, %1 is the other person's name.
namespace ol::L10nGlobal {

OL_TEXT(IDS_ACCESS_WAIT_FOR_CONFIRMATION, "Waiting for %1 to answer…");

// Remote control
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_TITLE_P1, "Remote control with %1");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_ASK_CONFIRMATION_P1, "%1 would like you to join a remote-control session.");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_REQUEST_TIMED_OUT, "%1 did not answer your invitation. Try again later.");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_PARTNER_REJECTED, "%1 chose not to join the session.");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_MASTER_REJECTED, "The person whose computer you control did not let %1 join.");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_PARTNER_NOT_ALLOWED, "%1 is not able to join remote-control sessions.");
OL_TEXT(IDS_REMOTECONTROL_MEETGATE_PARTNER_INCOMPATIBLE,
        "The version that %1 uses does not work with yours. Both of you should update, then try again.");

// Meetings
OL_TEXT(IDS_MEETING_MEETGATE_TITLE_P1, "Meeting with %1");
OL_TEXT(IDS_MEETING_MEETGATE_ASK_CONFIRMATION_P1, "%1 would like you to join a meeting.");
OL_TEXT(IDS_MEETING_MEETGATE_REQUEST_TIMED_OUT, "%1 did not answer. Try again later.");
OL_TEXT(IDS_MEETING_MEETGATE_PARTNER_REJECTED, "%1 chose not to join the meeting.");
OL_TEXT(IDS_MEETING_MEETGATE_MASTER_REJECTED, "The organiser did not let %1 join the meeting.");
OL_TEXT(IDS_MEETING_MEETGATE_PARTNER_NOT_ALLOWED, "%1 is not allowed to join meetings.");
OL_TEXT(IDS_MEETING_MEETGATE_PARTNER_NOT_SUPPORT, "The device that %1 uses cannot join meetings.");

// Audio calls
OL_TEXT(IDS_AUDIOCALL_MEETGATE_TITLE, "Audio call");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_ASK_CONFIRMATION_P1, "%1 is calling you.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_ASK_COUNTERINVITE_P1, "%1 is already in a call, and invites you to join that one.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_ASK_INVITE_P1, "%1 is calling you. Let them join the call that you are in?");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_PARTNER_REJECTED, "%1 declined your call.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_MASTER_REJECTED, "The person who started the call did not let %1 join.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_PARTNER_NOT_ALLOWED, "%1 is not allowed to take calls.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_PARTNER_NOT_SUPPORT, "The device that %1 uses cannot take calls.");
OL_TEXT(IDS_AUDIOCALL_MEETGATE_PARTNER_BUSY, "%1 is in another call. Try again later.");

// Video calls
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_TITLE, "Video call");
OL_TEXT(IDS_VIDEOCHAT_SHARE_VIDEO, "Turn my camera on");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_ASK_CONFIRMATION_P1, "%1 is calling you with video.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_ASK_COUNTERINVITE_P1,
        "%1 is already in a video call, and invites you to join that one.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_ASK_INVITE_P1, "%1 is calling you with video. Let them join the call that you are in?");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_PARTNER_REJECTED, "%1 declined your video call.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_MASTER_REJECTED, "The person who started the video call did not let %1 join.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_PARTNER_NOT_ALLOWED, "%1 is not allowed to take video calls.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_PARTNER_NOT_SUPPORT, "The device that %1 uses cannot take video calls.");
OL_TEXT(IDS_VIDEOCHAT_MEETGATE_PARTNER_BUSY, "%1 is in another video call. Try again later.");

// Forwarded sessions
OL_TEXT(IDS_FORWARD_SESSION_ASK_CONFIRMATION_TITLE_P1, "Session from %1");
OL_TEXT(IDS_FORWARD_SESSION_ASK_CONFIRMATION_MESSAGE_P1, "%1 would like to hand a camera support session over to you.");
OL_TEXT(IDS_FORWARD_SESSION_ALREADY_CONNECTED,
        "You are already connected to this partner. Use the session that is open.");
OL_TEXT(IDS_FORWARD_SESSION_INTERNAL_ERROR, "The session could not be handed over. Ask the sender to try again.");
OL_TEXT(IDS_FORWARD_SESSION_CONNECTION_LAN_ONLY,
        "This computer connects only within the local network. Allow internet connections to take this session.");
OL_TEXT(IDS_FORWARD_SESSION_CONNECTION_NOT_ALLOWED,
        "You are not allowed to connect to this partner. Your administrator can change that.");
OL_TEXT(IDS_FORWARD_SESSION_INVALID_ID, "The partner's identifier is not valid. Ask the sender to try again.");
OL_TEXT(IDS_FORWARD_SESSION_OWN_ID, "The session leads to this computer, which cannot connect to itself.");

} // namespace ol::L10nGlobal
