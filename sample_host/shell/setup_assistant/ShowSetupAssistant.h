#pragma once

#include "sample_host/support/CommandLine.h"
#include "sample_host/support/Scene.h"
#include "shell/setup_assistant/OLUISetupAssistant.h"

namespace ol::sample {

/// Runs the assistant of Keeper, or else that of Prime. It has been torn down by the time `finished` is called.
void showSetupAssistant(Stage& stage, Edition edition, OLUISetupAssistant::FinishedCallback finished = {});

} // namespace ol::sample
