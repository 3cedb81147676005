#pragma once

#include <benchmark/benchmark.h>

namespace ol::bench {

/// Registers a case beside its baseline, as NAME/ours and NAME/bare:
/// `const Comparison frame("screen/frame", ourFrame, bareFrame);`
/// A case that sets the counter "MiB" is compared by that instead of by time.
struct Comparison {
    using Case = void (*)(benchmark::State&);

    enum class Clock { Wall, Manual };

    Comparison(const std::string& name, Case ours, Case bare, Clock clock = Clock::Wall)
    {
        for (const auto& [suffix, function] : {std::pair("/ours", ours), std::pair("/bare", bare)}) {
            auto* registered = benchmark::RegisterBenchmark((name + suffix).c_str(), function);
            registered->Unit(benchmark::kMillisecond);
            if (clock == Clock::Manual)
                registered->UseManualTime();
            else
                registered->UseRealTime();
        }
    }
};

} // namespace ol::bench
