#pragma once

#include <memory>

namespace ol {

enum class OLWebChatInformUserError {
    CannotChatToMyself = 0,
    EndpointIsOffline = 1,
    MemberLimitReached = 2,       ///< Comes with the limit.
    MemberRemainingTillLimit = 3, ///< Comes with the number of places left.
    OneConnectionRequired = 4,
    PartnerListExclusivity = 5,
};

class OLWebChatInformUserDelegate {
public:
    virtual ~OLWebChatInformUserDelegate() = default;

    virtual void handleErrorWithError(OLWebChatInformUserError error, int number) = 0;
};

/// The source of the errors that a chat shows outside its page.
class OLWebChatInformUserViewModel {
public:
    virtual ~OLWebChatInformUserViewModel() = default;

    std::weak_ptr<OLWebChatInformUserDelegate> delegate;
};

} // namespace ol
