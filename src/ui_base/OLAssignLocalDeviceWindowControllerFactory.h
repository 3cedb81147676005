#pragma once

#include <QString>

#include <memory>

namespace ol {

class OLWindowController;

/// Makes the dialog that assigns this device to an account. The caller shows it.
class OLAssignLocalDeviceWindowControllerFactory {
public:
    virtual ~OLAssignLocalDeviceWindowControllerFactory() = default;

    virtual std::shared_ptr<OLWindowController> newAssignLocalDeviceWindowControllerWithMessage(const QString& message,
                                                                                                bool isMDv2) = 0;
};

} // namespace ol
