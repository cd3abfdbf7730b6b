#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Runs, once, a benchmark that is written like a test: on a fixture, with `TestBody` as its work.
/// It reports its own figures, and fails as a test would.
template <class Fixture>
void runScenario(benchmark::State& state) {
    for (auto _ : state) {
        Fixture().TestBody();
    }
}

template <class Fixture>
benchmark::internal::Benchmark* registerScenario(const char* name) {
    return benchmark::RegisterBenchmark(name, runScenario<Fixture>)->Iterations(1);
}

} // namespace bench
