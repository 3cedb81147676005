/*
 * An owner that was never given lets every call through, while one that has gone stops them.
 */
#include "core_ui/menus/ItemOwner.h"

namespace ol {

ItemOwner::ItemOwner(Object* owner)
    : m_owner(owner)
    , m_hasOwner(owner != nullptr)
{
}

bool ItemOwner::call(const std::function<void()>& function) const
{
    const auto held = Owner(m_owner).hold();
    if (m_hasOwner && !held)
        return false;

    function();
    return true;
}

} // namespace ol
