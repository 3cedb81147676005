#pragma once

#include "sample_host/ui_base/preferences/SampleSettings.h"
#include "ui_base/OLPreferencesMediator.h"

#include <memory>

namespace ol::sample {

class PreferencesWindowController;

/// Opens the sample host's preferences window. There is one window, and it goes with the mediator.
class SamplePreferencesMediator : public OLPreferencesMediator {
public:
    explicit SamplePreferencesMediator(std::shared_ptr<SampleSettings> settings = std::make_shared<SampleSettings>());

    /// Shows the pane that was shown last.
    void openPreferences() override;
    void openPreferencePaneWithType(OLPreferencePaneType type) override;
    void closePreferences();

private:
    const std::shared_ptr<PreferencesWindowController> m_controller;
};

} // namespace ol::sample
