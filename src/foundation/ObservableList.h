#pragma once

#include "foundation/Event.h"
#include "foundation/Observable.h"

#include <QList>

#include <algorithm>

namespace ol {

/// At `index`, the items `removed` gave way to the items `inserted`. Applied in order, changes keep a mirror exact.
template <typename T>
struct ListChange {
    qsizetype index = 0;
    QList<T> removed;
    QList<T> inserted;
    bool isReset = false; ///< The whole list is now `inserted`. The first report is a reset.
};

/// A list that announces insertions and removals as ranges. It can also be observed whole, like an Observable.
template <typename T>
class ObservableList {
public:
    using Value = QList<T>;

    ObservableList() = default;
    explicit ObservableList(QList<T> items)
        : m_items(std::move(items))
    {
    }

    const QList<T>& get() const
    {
        m_changes.noteRead();
        return m_items;
    }
    const QList<T>& operator()() const { return get(); }

    qsizetype size() const { return get().size(); }
    bool isEmpty() const { return get().isEmpty(); }
    const T& at(qsizetype index) const { return get().at(index); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }

    void set(QList<T> items) { m_changes.post({0, std::exchange(m_items, items), items, true}); }
    void clear() { set({}); }

    void insert(qsizetype index, QList<T> items)
    {
        const auto oldSize = m_items.size();
        m_items.append(items);
        std::rotate(m_items.begin() + index, m_items.begin() + oldSize, m_items.end());
        m_changes.post({.index = index, .inserted = std::move(items)});
    }
    void insert(qsizetype index, T item) { insert(index, QList<T>{std::move(item)}); }
    void append(QList<T> items) { insert(m_items.size(), std::move(items)); }
    void append(T item) { insert(m_items.size(), std::move(item)); }

    void replace(qsizetype index, T item) { m_changes.post({index, {std::exchange(m_items[index], item)}, {item}}); }

    void remove(qsizetype index, qsizetype count = 1)
    {
        QList<T> removed(m_items.cbegin() + index, m_items.cbegin() + index + count);
        m_items.remove(index, count);
        m_changes.post({.index = index, .removed = std::move(removed)});
    }

    template <typename Item>
    bool removeOne(const Item& item)
    {
        const auto found = std::find(m_items.cbegin(), m_items.cend(), item);
        if (found == m_items.cend())
            return false;
        remove(found - m_items.cbegin());
        return true;
    }

private:
    template <typename O, typename U, typename Apply>
    friend Subscription observeList(O* owner, const ObservableList<U>& list, Apply apply);

    QList<T> m_items;
    Event<ListChange<T>> m_changes;
};

/// Calls `apply` with a ListChange: first a reset to the current items, then each change, until `owner` goes.
template <typename O, typename T, typename Apply>
Subscription observeList(O* owner, const ObservableList<T>& list, Apply apply)
{
    return list.m_changes.listen(owner, std::move(apply), {{ListChange<T>{.inserted = list.m_items, .isReset = true}}});
}

} // namespace ol
