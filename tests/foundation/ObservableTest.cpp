/*
 * Checks how values, lists, events and named notifications reach their observers, above all when
 * observers change things or go away in the middle of a delivery. A subscription is tied to an
 * owner object and ends with it, so the tests steer lifetimes by creating and dropping owners.
 * Expected results are mostly logs of what was heard, in order, because a lost, doubled or late
 * delivery shows there.
 */
#include "foundation/NotificationCenter.h"
#include "foundation/Object.h"
#include "foundation/ObservableList.h"

#include <gmock/gmock.h>

#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>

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

    // observe reports the 1 at once and again when the same value is set. observeChanges has
    // nothing to report at the start, so its first pair is that second 1. The 3 comes after the
    // owner has gone.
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
    // request goes to this handler while set stores directly, so the handler can call set without
    // being asked again. A refused request leaves the old value.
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
        // Sets the value while the watcher is being destroyed. If that still reached changed, the
        // check for 1 would fail on -1.
        ~Watcher() override { number.set(-1); }
        void changed(int value)
        {
            EXPECT_EQ(value, 1);
            // Drops the last reference that the test knows of. The watcher must live on until this
            // call returns, which sharedFrom then confirms.
            self.reset();
            EXPECT_TRUE(sharedFrom(this));
        }
        Observable<int>& number;
        std::shared_ptr<Watcher> self;
    };

    Observable<int> number;
    auto watcher = make<Watcher>(number);
    const std::weak_ptr weak = watcher;
    // The watcher owns itself from here on, so dropping the outer pointer leaves its end to
    // changed.
    watcher->self = watcher;
    watcher.reset();

    number.set(1);
    EXPECT_TRUE(weak.expired());
}

// Makes random changes, many of them from inside a running observer, and then checks that what
// each watcher shows is the current value of its source. The seed is printed on failure and
// repeats the same run.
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
            // Of ten choices, five set a value, three add a watcher, one removes a watcher and one
            // replaces a source. With no watcher to remove, the source is replaced as well.
            if (choice < 5) {
                sources[source]->set(int(random() % 1000));
            } else if (choice < 8) {
                // A copy of the pointer, not a reference into the vector: observe calls back at
                // once, and the nested act may move or erase the element.
                const auto watcher = watchers.emplace_back(make<Watcher>());
                watcher->source = source;
                observe(watcher.get(), *sources[source], [&, self = watcher.get()](int value) {
                    // Limits the nested acts to eight in a step. The count may fall below zero,
                    // which does no harm because each step sets it anew.
                    if (mischief-- > 0)
                        act();
                    // Stores the value this call began with, even if the nested act has set a
                    // newer one. The watcher ends up right only if the newer value is delivered
                    // after this call.
                    self->shown = value;
                });
            } else if (choice == 8 && !watchers.empty()) {
                watchers.erase(watchers.begin() + random() % watchers.size());
            } else {
                // The watchers go first, because the new source starts afresh and they would be
                // compared with a value that they were never told. The old source may be in the
                // middle of a delivery when it is destroyed.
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
    // Listens before the mirror does, so the 13 is removed while its insertion is still being
    // reported. The mirror must nevertheless get the insertion first and the removal second.
    observeList(&owner, list, [&](const ListChange<int>& change) {
        if (change.inserted.contains(13))
            list.removeOne(13);
    });
    QList<int> mirror;
    observeList(&owner, list, [&](const ListChange<int>& change) {
        // The index refers to the list just before this change. The mirror starts empty, so the
        // first change has to bring the whole list.
        mirror = mirror.first(change.index) + change.inserted + mirror.sliced(change.index + change.removed.size());
    });
    qsizetype size = 0;
    observe(&owner, list, [&](const QList<int>& items) { size = items.size(); });

    list.insert(1, QList{12, 13, 14});
    list.replace(0, 7);
    list.remove(3, 2);

    // 1 12 13 14 2 3 loses the 13, then 7 replaces the 1, and removing two items at index 3 takes
    // the 2 and the 3.
    EXPECT_THAT(mirror, ElementsAre(7, 12, 14));
    EXPECT_EQ(mirror, list());
    EXPECT_EQ(size, 3);
}

TEST(Event, WhatANeverPostedEventHoldsFollowsItsLiveListenersAndAPostReachesThemInOrder)
{
    for (const size_t kept : {0, 1, 5, 40}) {
        Event<int> event;
        // A listener's number is its place in the order of listening.
        std::map<int, std::unique_ptr<QObject>> owners;
        std::set<int> listening;
        std::deque<std::pair<int, Subscription>> ending;
        QList<int> heard;
        int made = 0;
        const auto listen = [&] {
            const int number = made++;
            auto& owner = owners[number] = std::make_unique<QObject>();
            listening.insert(number);
            return std::pair(number, event.listen(owner.get(), [&heard, number](int) { heard << number; }));
        };

        size_t keptSoFar = 0;
        size_t mostListening = 0;
        size_t mostHeld = 0;
        for (int step = 0; step < 2000; ++step) {
            // One lasting listener joins every 37 steps, so even the fortieth is there by step
            // 1443 of 2000.
            if (keptSoFar < kept && step % 37 == 0) {
                listen();
                ++keptSoFar;
            }
            ending.push_back(listen());
            mostListening = std::max(mostListening, listening.size());
            // Nothing is posted until the loop is over, so ended listeners have to be dropped
            // while others come. With none kept, at most four are live at once, and 2 * 4 + 8 = 16
            // may be held out of 2000.
            mostHeld = std::max(mostHeld, event.heldListenerCount());
            if (ending.size() > 3) {
                // Ended both ways: by the owner going, and by cancelling while the owner stays.
                auto [number, subscription] = std::move(ending.front());
                ending.pop_front();
                listening.erase(number);
                if (step % 2)
                    owners.erase(number);
                else
                    subscription.cancel();
            }
        }

        // Twice the live ones and a few, however many have ended.
        EXPECT_LE(mostHeld, 2 * mostListening + 8) << kept << " kept";
        event.post(1);
        // The set sorts by number, which is the order of listening, so dropping the ended ones
        // must not reorder the rest.
        EXPECT_EQ(heard, QList<int>(listening.begin(), listening.end())) << kept << " kept";
    }
}

TEST(Event, ListenersThatComeAndEndDuringAPostLeaveTheOrderAsItWas)
{
    // Held by pointer so that a listener can destroy the event during its own post.
    auto event = std::make_unique<Event<int>>();
    std::map<QString, std::unique_ptr<QObject>> owners;
    QStringList heard;
    const auto listen = [&](const QString& name, const std::function<void(int)>& then = {}) {
        auto& owner = owners[name] = std::make_unique<QObject>();
        event->listen(owner.get(), [&heard, name, then](int value) {
            heard << name + QString::number(value);
            if (then)
                then(value);
        });
    };

    listen(u"a"_s, [&](int value) {
        if (value != 1)
            return;
        owners.erase(u"c"_s);
        // Enough coming and ending at once that the ended ones are dropped meanwhile.
        for (int count = 0; count < 20; ++count) {
            listen(u"n"_s);
            if (count < 19)
                owners.erase(u"n"_s);
        }
    });
    listen(u"b"_s, [&](int value) {
        if (value == 1)
            event->post(2);
    });
    listen(u"c"_s);
    listen(u"d"_s, [&](int value) {
        if (value == 3)
            event.reset();
    });

    event->post(1);
    // The nested post finds b still running, so b2 waits until b returns. d has not had the 1 yet
    // and gets it before the 2. c has gone, and n joined during the first post, so it hears only
    // the second.
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a2", "d1", "d2", "n2", "b2"));
    heard.clear();
    // d destroys the event, which ends the delivery: n comes after d and hears nothing.
    event->post(3);
    EXPECT_THAT(heard, ElementsAre("a3", "b3", "d3"));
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

    // Without a sender in its subscription an observer hears the name from anyone; with one, a
    // post without a sender does not count.
    EXPECT_EQ(any, 2);
    EXPECT_EQ(fromSender, 1);
}

} // namespace
} // namespace ol
