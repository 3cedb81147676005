#pragma once

#include "core_ui/menus/ItemAction.h"
#include "foundation/Observable.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace ol {

/// The controller behind an item of a menu or bar. An item may outlive it, so every call into the
/// item's readers and actions goes through here.
class ItemOwner {
public:
    /// Null means that the item depends on nobody.
    ItemOwner(Object* owner);

    Object* get() const { return m_owner; }

    /// Runs `function` while holding the owner. Does nothing, and gives false, once it has gone.
    bool call(const std::function<void()>& function) const;

    template <class Sender>
    void perform(const ItemAction<Sender>& action, const Sender& sender) const
    {
        call([&] { action(get(), sender); });
    }

    /// Like `observe`, for as long as both `context` and the owner live.
    template <class Read, class Apply>
    Subscription follow(QObject* context, Read read, Apply apply) const
    {
        using Value = std::optional<std::decay_t<std::invoke_result_t<Read>>>;
        return observe(
            context,
            [owner = *this, read] {
                Value value;
                owner.call([&] { value = read(); });
                return value;
            },
            [apply](const Value& value) {
                if (value)
                    apply(*value);
            });
    }

private:
    QPointer<Object> m_owner;
    bool m_hasOwner;
};

} // namespace ol
