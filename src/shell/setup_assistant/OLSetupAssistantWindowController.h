#pragma once

#include "core_ui/panes/OLPaneContainerWindowController.h"

#include <QFlags>

#include <optional>

namespace ol {

enum class OLSetupAssistantPaneType : unsigned { Welcome = 1, Password = 2, Finish = 4 };
Q_DECLARE_FLAGS(OLSetupAssistantPaneTypes, OLSetupAssistantPaneType)

/// The window of the assistant that runs on the first start.
class OLSetupAssistantWindowController final : public OLPaneContainerWindowController {
public:
    /// True without a password pane.
    bool isValid() const;

    /// Read when the window loads. The panes come in the order of their numbers.
    OLSetupAssistantPaneTypes paneTypes;

    // Written by the password pane.
    bool enteredPasswordValid = false;
    std::optional<QString> enteredPassword;

private:
    void windowDidLoad() override;
};

} // namespace ol
