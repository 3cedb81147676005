#pragma once

#include "sample_host/support/CommandLine.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

/// Starts the edition that the options name: on a first run of Prime or Keeper, once the setup assistant has finished.
void launchEdition(Stage& stage, const Options& options);

} // namespace ol::sample
