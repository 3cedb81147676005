/*
 * Keeps a set of live objects, which the constructor joins and the destructor leaves.
 */
#include "foundation/Object.h"

#include <QSet>

namespace ol {
namespace {

QSet<const Object*>& registry()
{
    // Made on first use, so it is ready even for an object built during static initialisation.
    static QSet<const Object*> objects;
    return objects;
}

} // namespace

Object::Object()
{
    registry().insert(this);
}

Object::~Object()
{
    registry().remove(this);
}

QList<const Object*> Object::liveObjects()
{
    return registry().values();
}

} // namespace ol
