#include "benchmarks/support/Comparison.h"
#include "foundation/Observable.h"

namespace ol::bench {
namespace {

constexpr int changes = 1000;

void setObservable(benchmark::State& state)
{
    const QString names[] = {u"one"_s, u"two"_s};
    const QObject owner;
    Observable<QString> name;
    observe(&owner, name, [](const QString& value) { benchmark::DoNotOptimize(value); });
    for (auto _ : state) {
        for (int i = 0; i < changes; ++i)
            name.set(names[i % 2]);
    }
}

void setNotifyingProperty(benchmark::State& state)
{
    const QString names[] = {u"one"_s, u"two"_s};
    QObject object;
    QObject::connect(&object, &QObject::objectNameChanged,
                     [](const QString& value) { benchmark::DoNotOptimize(value); });
    for (auto _ : state) {
        for (int i = 0; i < changes; ++i)
            object.setObjectName(names[i % 2]);
    }
}

const Comparison set("observable/set-1k", setObservable, setNotifyingProperty);

} // namespace
} // namespace ol::bench
