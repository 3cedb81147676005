#pragma once

#include "ui_base/message_boxes/MessageBoxSlot.h"
#include "view_models/session_base/OLLocalVoIPViewModel.h"

#include <memory>

namespace ol {

class OLMessageBoxFactory;

/// Tells the user why the microphone could not be switched. Its box goes with it.
class OLLocalVoipResultHandler {
public:
    explicit OLLocalVoipResultHandler(std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    /// Shows nothing for a success.
    void handleResult(OLLocalVoipResult result);

private:
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    MessageBoxSlot m_box{MessageBoxResult::Default};
};

} // namespace ol
