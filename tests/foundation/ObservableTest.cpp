#include "foundation/NotificationCenter.h"
#include "foundation/Object.h"
#include "foundation/ObservableList.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

namespace ol {
namespace {

using testing::ElementsAre;

TEST(Observable, ReportsTheCurrentValueThenEverySetUntilTheOwnerGoes)
{
    Observable<int> number(1);
    QList<int> all;
    QList<std::pair<int, int>> changes;
    {
        const QObject owner;
        observe(&owner, number, [&](int value) { all << value; });
        observeChanges(&owner, number, [&](int value, int old) { changes.append({value, old}); });
        number.set(1);
        number.set(2);
    }
    number.set(3);

    EXPECT_THAT(all, ElementsAre(1, 1, 2));
    EXPECT_THAT(changes, ElementsAre(std::pair(1, 1), std::pair(2, 1)));
}

TEST(Observable, FollowsAPathThroughReplacedObjectsButNotWhatApplyReads)
{
    using Name = Observable<QString>;
    const auto first = make<Name>(u"first"_s);
    Observable<std::shared_ptr<Name>> current(first);
    Observable<int> unrelated;
    QStringList seen;
    const QObject owner;
    observe(
        &owner, [&] { return current() ? current()->get() : u"none"_s; },
        [&](const QString& name) { seen << name.left(unrelated() + 9); });

    current.set(make<Name>(u"second"_s));
    first->set(u"ignored"_s);
    unrelated.set(1);
    current()->set(u"renamed"_s);
    current.set(nullptr);

    EXPECT_THAT(seen, ElementsAre("first", "second", "renamed", "none"));
}

TEST(Observable, AWriteHandlerDecidesOnRequests)
{
    Observable<int> port(80);
    port.setWriteHandler([&](int value) {
        if (value > 0)
            port.set(value);
    });
    port.request(-1);
    EXPECT_EQ(port(), 80);
    port.request(8080);
    EXPECT_EQ(port(), 8080);
}

TEST(Observable, HoldsItsOwnerDuringACallAndIsSilentWhileThatIsReleased)
{
    struct Watcher : Object {
        explicit Watcher(Observable<int>& source)
            : number(source)
        {
            observeChanges(this, number, &Watcher::changed);
        }
        ~Watcher() override { number.set(-1); }
        void changed(int value)
        {
            EXPECT_EQ(value, 1);
            self.reset();
            EXPECT_TRUE(sharedFrom(this));
        }
        Observable<int>& number;
        std::shared_ptr<Watcher> self;
    };

    Observable<int> number;
    auto watcher = make<Watcher>(number);
    const std::weak_ptr weak = watcher;
    watcher->self = watcher;
    watcher.reset();

    number.set(1);
    EXPECT_TRUE(weak.expired());
}

TEST(Observable, AStormOfObserversLeavesNoneStale)
{
    struct Watcher : Object {
        size_t source = 0;
        int shown = -1;
    };

    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 random(seed);
        std::array<std::unique_ptr<Observable<int>>, 4> sources;
        std::ranges::generate(sources, std::make_unique<Observable<int>>);
        std::vector<std::shared_ptr<Watcher>> watchers;
        int mischief = 0;

        std::function<void()> act = [&] {
            const size_t source = random() % sources.size();
            const auto choice = random() % 10;
            if (choice < 5) {
                sources[source]->set(int(random() % 1000));
            } else if (choice < 8) {
                const auto watcher = watchers.emplace_back(make<Watcher>());
                watcher->source = source;
                observe(watcher.get(), *sources[source], [&, self = watcher.get()](int value) {
                    if (mischief-- > 0)
                        act();
                    self->shown = value;
                });
            } else if (choice == 8 && !watchers.empty()) {
                watchers.erase(watchers.begin() + random() % watchers.size());
            } else {
                std::erase_if(watchers, [&](const auto& watcher) { return watcher->source == source; });
                sources[source] = std::make_unique<Observable<int>>();
            }
        };

        for (int step = 0; step < 200; ++step) {
            mischief = 8;
            act();
            for (const auto& watcher : watchers)
                ASSERT_EQ(watcher->shown, sources[watcher->source]->get()) << "seed " << seed;
        }
    }
    EXPECT_TRUE(Object::liveObjects().isEmpty());
}

TEST(ObservableList, AMirrorStaysExactWhileAnotherObserverEditsTheList)
{
    ObservableList<int> list({1, 2, 3});
    const QObject owner;
    observeList(&owner, list, [&](const ListChange<int>& change) {
        if (change.inserted.contains(13))
            list.removeOne(13);
    });
    QList<int> mirror;
    observeList(&owner, list, [&](const ListChange<int>& change) {
        mirror = mirror.first(change.index) + change.inserted + mirror.sliced(change.index + change.removed.size());
    });
    qsizetype size = 0;
    observe(&owner, list, [&](const QList<int>& items) { size = items.size(); });

    list.insert(1, QList{12, 13, 14});
    list.replace(0, 7);
    list.remove(3, 2);

    EXPECT_THAT(mirror, ElementsAre(7, 12, 14));
    EXPECT_EQ(mirror, list());
    EXPECT_EQ(size, 3);
}

TEST(NotificationCenter, DeliversByNameAndSender)
{
    const QObject owner;
    const QObject sender;
    int any = 0;
    int fromSender = 0;
    NotificationCenter::addObserver(&owner, u"Reload", [&] { ++any; });
    NotificationCenter::addObserver(
        &owner, u"Reload", [&] { ++fromSender; }, &sender);

    NotificationCenter::post(u"Reload");
    NotificationCenter::post(u"Reload", &sender);
    NotificationCenter::post(u"Other", &sender);

    EXPECT_EQ(any, 2);
    EXPECT_EQ(fromSender, 1);
}

} // namespace
} // namespace ol
