#pragma once

#include "sample_host/support/CommandLine.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

/// Starts the edition that the options name. It runs until `Application::terminate`.
using EditionLauncher = std::function<void(Stage&, const Options&)>;

/// All of main(). Without a launcher the program shows only scenes.
int runSampleProgram(int argc, char** argv, const EditionLauncher& launchEdition = {});

} // namespace ol::sample
