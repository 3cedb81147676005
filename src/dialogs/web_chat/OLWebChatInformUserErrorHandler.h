#pragma once

#include "view_models/dialogs/web_chat/OLWebChatInformUserViewModel.h"

namespace ol {

class OLWebChatInformUserErrorHandler {
public:
    /// Shows an application-modal alert. An unknown error is ignored.
    static void handleError(OLWebChatInformUserError error, int number);
};

} // namespace ol
