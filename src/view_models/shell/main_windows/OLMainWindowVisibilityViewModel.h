#pragma once

#include <QString>

#include <memory>

namespace ol {

/// What the host can ask of the main window of any edition.
class OLMainWindowVisibilityDelegate {
public:
    virtual ~OLMainWindowVisibilityDelegate() = default;

    virtual void miniaturizeMainWindow() = 0;
    virtual void deminiaturizeMainWindow() = 0;
    virtual void showMainWindow() = 0;
    /// Tells the user that the named application is already running, and returns once they have read it.
    virtual void showRunningAlertForApp(const QString& applicationName) = 0;
};

class OLMainWindowVisibilityViewModel {
public:
    virtual ~OLMainWindowVisibilityViewModel() = default;

    /// Set by the main window's controller.
    std::weak_ptr<OLMainWindowVisibilityDelegate> delegate;
};

} // namespace ol
