#include "sample_host/shell/main_windows/ShowHelpora.h"
#include "sample_host/support/SampleProgram.h"

int main(int argc, char** argv)
{
    using namespace ol::sample;
    return runSampleProgram(argc, argv, [](Stage& stage, const Options&) { showHelpora(stage); });
}
