#include "FirstPaint.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/support/SampleProgram.h"

/// The sample program's Prime, which says when it has painted.
int main(int argc, char** argv)
{
    using namespace ol::sample;
    return runSampleProgram(argc, argv, [](Stage& stage, const Options&) {
        new ol::bench::FirstPaint;
        showPrime(stage);
    });
}
