#pragma once

#include "tests/support/RandomWalk.h"

#include <memory>

// What a host may do at any moment of a random walk. The events hold nothing: they end with what they act on.

namespace ol {
class MainUserInterface;
}

namespace ol::sample {
class SampleConnections;
class SampleOutsideEvents;
class SamplePrime;
} // namespace ol::sample

namespace ol::test {

/// The theme changes, a notification or the status item is clicked, a page's process dies, answers come early or late.
void addDesktopEvents(RandomWalk& walk, FakeDesktop& desktop);
/// What comes over the network, and what the host asks of its main window.
void addEditionEvents(RandomWalk& walk, const std::shared_ptr<MainUserInterface>& userInterface,
                      const std::shared_ptr<sample::SampleOutsideEvents>& outsideEvents);
/// Partners ask, refuse, print and hang up.
void addPartnerEvents(RandomWalk& walk, const std::shared_ptr<sample::SampleConnections>& connections);
/// The account changes, and sessions of every kind open and end.
void addPrimeEvents(RandomWalk& walk, const std::shared_ptr<sample::SamplePrime>& prime);

} // namespace ol::test
