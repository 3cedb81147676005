/*
 * Keeps one event for each name, made on first use and never removed, so references to it stay
 * valid.
 */
#include "foundation/NotificationCenter.h"

#include <map>

namespace ol {

const Event<const QObject*>& NotificationCenter::named(QStringView name)
{
    static std::map<QString, Event<const QObject*>> events;
    return events[name.toString()];
}

} // namespace ol
