#pragma once

#include "view_models/session_base/OLLocalVoIPViewModel.h"

#include <memory>

namespace ol {

class OLMessageBox;
class OLMessageBoxFactory;

/// Tells the user why the microphone could not be switched. Its box goes with it.
class OLLocalVoipResultHandler {
public:
    explicit OLLocalVoipResultHandler(std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    ~OLLocalVoipResultHandler();
    Q_DISABLE_COPY_MOVE(OLLocalVoipResultHandler)

    /// Shows nothing for a success.
    void handleResult(OLLocalVoipResult result);

private:
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    std::weak_ptr<OLMessageBox> m_box;
};

} // namespace ol
