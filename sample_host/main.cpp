/*
 * Starts the sample program with the edition that launchEdition supplies.
 */
#include "sample_host/shell/LaunchEdition.h"
#include "sample_host/support/SampleProgram.h"

int main(int argc, char** argv)
{
    return ol::sample::runSampleProgram(argc, argv, ol::sample::launchEdition);
}
