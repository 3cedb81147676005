#include "foundation/Owner.h"

#include "foundation/Object.h"

namespace ol {

Owner::Owner(const QObject* object)
    : m_object(object)
{
}

std::shared_ptr<const void> Owner::hold() const
{
    if (const auto* object = dynamic_cast<const Object*>(m_object.data())) {
        // A weak pointer without a control block tells an object under construction from one being released.
        const auto weak = object->weak_from_this();
        const std::weak_ptr<const Object> neverShared;
        if (weak.owner_before(neverShared) || neverShared.owner_before(weak))
            return weak.lock();
    }
    return {std::shared_ptr<void>(), m_object.data()};
}

} // namespace ol
