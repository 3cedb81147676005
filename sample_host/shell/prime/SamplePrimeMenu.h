#pragma once

#include "foundation/Object.h"

namespace ol::sample {

class SamplePrime;

/// Adds the menu "Sample" to the main menu: the window of outside events, the rarer sessions, and the switches that
/// a real host would set from its licence and policies. The items work for as long as the result is held.
std::shared_ptr<Object> addSampleMenu(std::shared_ptr<SamplePrime> prime);

} // namespace ol::sample
