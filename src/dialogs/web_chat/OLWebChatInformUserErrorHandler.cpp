/*
 * Tells the user in an alert why a web chat cannot go ahead, or how many members may still join.
 * Each known error is mapped to a title and a text, and the result is presented only if there is
 * one.
 */
#include "dialogs/web_chat/OLWebChatInformUserErrorHandler.h"

#include "dialogs/web_chat/WebChatTexts.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <optional>

namespace ol {

namespace {

// Only the two member limit texts use the number; for the other errors its value does not matter.
std::optional<Error> described(OLWebChatInformUserError error, int number)
{
    using namespace L10nGlobal;
    using enum OLWebChatInformUserError;

    switch (error) {
    case CannotChatToMyself:
        return Error{IDS_ERROR, IDS_BUDDY_CHAT_CANT_CHAT_WHILE_OWN_ACCOUNT};
    case EndpointIsOffline:
        return Error{IDS_BUDDY_CHAT_CANT_CHAT_OFFLINE_MACHINE_TITLE, IDS_BUDDY_CHAT_CANT_CHAT_OFFLINE_MACHINE};
    case MemberLimitReached:
        return Error{IDS_BUDDY_CHAT_TITLE, IDS_CHAT_MEMBER_LIMIT_REACHED_P1(number)};
    case MemberRemainingTillLimit:
        return Error{IDS_BUDDY_CHAT_TITLE, IDS_CHAT_MEMBER_REMAINING_TILL_LIMIT(number)};
    case OneConnectionRequired:
        return Error{IDS_ERROR, IDS_BUDDY_CHAT_CANT_CHAT_LEAST_ONE_CON_REQUIRED};
    case PartnerListExclusivity:
        return Error{IDS_BUDDY_CHAT_TITLE, IDS_BUDDY_CHAT_PARTNERLIST_ONLY};
    }
    // There is no default case above, so a value outside the enumerators ends up here and no alert
    // appears.
    return std::nullopt;
}

} // namespace

void OLWebChatInformUserErrorHandler::handleError(OLWebChatInformUserError error, int number)
{
    if (const auto description = described(error, number))
        presentError(*description);
}

} // namespace ol
