/*
 * Runs a body again whenever something that it read announces a change. While a body runs,
 * readingObserver points at its observer, so noteRead() enters that observer in the source's
 * ObserverList and the source in the observer's m_sources. Later notify() walks the list and calls
 * sourceChanged(), which runs the body again and collects its sources afresh. The globals have no
 * locking, so reads, runs and notifications belong on one thread.
 */
#include "foundation/Observation.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <map>

namespace ol {
namespace detail {

struct ObserverList {
    // Keyed by m_age, which only grows, so a walk goes from the oldest observer to the newest.
    std::map<quint64, std::weak_ptr<Observer>> byAge;
    // Observers hold the list too and can outlive the Trackable, so its destructor clears this
    // flag.
    bool sourceIsAlive = true;
};

namespace {
Observer* readingObserver = nullptr;
quint64 observersMade = 0;
} // namespace

class Observer : public std::enable_shared_from_this<Observer> {
public:
    Observer(const QObject* owner, ObserverBody body)
        : m_owner(owner)
        , m_body(std::move(body))
    {
    }

    ~Observer() { forgetSources(); }

    bool isActive() const { return m_isActive; }

    // The connection holds the only lasting reference, so the observer goes with its owner or its cancellation.
    void tieTo(const QObject* owner)
    {
        // shared_from_this() needs a shared_ptr that already owns the observer, so the constructor
        // cannot do this.
        m_tie = QObject::connect(owner, &QObject::destroyed, [self = shared_from_this()] { self->m_isActive = false; });
    }

    void cancel()
    {
        m_isActive = false;
        forgetSources();
        QObject::disconnect(m_tie);
    }

    void dependOn(const std::shared_ptr<ObserverList>& source)
    {
        // A second read of the same source finds the age already there, so m_sources holds each
        // source once per pass.
        if (m_isActive && source->byAge.try_emplace(m_age, weak_from_this()).second)
            m_sources.push_back(source);
    }

    // An observer is never re-entered, or the rest of the outer run would overwrite what the inner one showed.
    // It runs again as soon as it returns.
    void sourceChanged(const std::shared_ptr<ObserverList>& source)
    {
        if (m_isRunning)
            m_changedWhileRunning.push_back(source);
        else
            run();
    }

    void run()
    {
        const auto held = m_owner.hold();
        if (!held)
            return;

        const QScopedValueRollback running(m_isRunning, true);
        while (m_isActive) {
            // Sources are collected anew on each pass, so a value that the body no longer reads
            // stops triggering it.
            forgetSources();
            const QScopedValueRollback reading(readingObserver, this);
            m_body([] { readingObserver = nullptr; }, Subscription(weak_from_this()));

            const auto changed = std::exchange(m_changedWhileRunning, {});
            // Goes round again only if a source that changed during the body still exists. With no
            // such change the list is empty and the loop ends.
            if (std::ranges::none_of(changed, [](const auto& source) { return source->sourceIsAlive; }))
                break;
        }
    }

private:
    void forgetSources()
    {
        for (const auto& source : m_sources)
            source->byAge.erase(m_age);
        m_sources.clear();
    }

    const quint64 m_age = ++observersMade;
    Owner m_owner;
    ObserverBody m_body;
    QMetaObject::Connection m_tie;
    std::vector<std::shared_ptr<ObserverList>> m_sources;
    std::vector<std::shared_ptr<ObserverList>> m_changedWhileRunning;
    bool m_isActive = true;
    bool m_isRunning = false;
};

Subscription startObserver(const QObject* owner, ObserverBody body)
{
    const auto observer = std::make_shared<Observer>(owner, std::move(body));
    observer->tieTo(owner);
    observer->run();
    return Subscription(observer);
}

} // namespace detail

Trackable::~Trackable()
{
    if (m_observers)
        m_observers->sourceIsAlive = false;
}

void Trackable::noteRead() const
{
    if (!detail::readingObserver)
        return;
    if (!m_observers)
        m_observers = std::make_shared<detail::ObserverList>();
    detail::readingObserver->dependOn(m_observers);
}

void Trackable::notify() const
{
    // This copy keeps the list alive if an observer destroys the Trackable.
    const auto list = m_observers;
    if (!list)
        return;

    // Each run erases and re-enters its observer in byAge, so the walk needs a copy.
    const std::vector<std::pair<quint64, std::weak_ptr<detail::Observer>>> snapshot(list->byAge.begin(),
                                                                                    list->byAge.end());
    for (const auto& [age, weak] : snapshot) {
        if (!list->sourceIsAlive)
            return;
        // If observer 1 cancels observer 2, byAge no longer contains 2, and the walk skips it and
        // goes on to 3.
        if (const auto observer = weak.lock(); observer && list->byAge.contains(age))
            observer->sourceChanged(list);
    }
}

Subscription::Subscription(std::weak_ptr<detail::Observer> observer)
    : m_observer(std::move(observer))
{
}

void Subscription::cancel()
{
    // The lock keeps the observer alive while cancel() drops the connection that owns it.
    if (const auto observer = m_observer.lock())
        observer->cancel();
}

bool Subscription::isActive() const
{
    const auto observer = m_observer.lock();
    return observer && observer->isActive();
}

} // namespace ol
