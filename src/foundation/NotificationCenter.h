#pragma once

#include "foundation/Event.h"

#include <QStringView>

namespace ol {

/// Application-wide announcements by name, between the host and the library and within it.
namespace NotificationCenter {

/// `sender` is null unless the announcement is about one object.
const Event<const QObject*>& named(QStringView name);

inline void post(QStringView name, const QObject* sender = nullptr)
{
    named(name).post(sender);
}

/// `handler` takes nothing. With a `sender`, it hears only what that one posts.
template <typename O, typename Handler>
Subscription addObserver(O* owner, QStringView name, Handler handler, const QObject* sender = nullptr)
{
    return named(name).listen(owner,
                              [sender, handler = detail::boundTo(owner, std::move(handler))](const QObject* from) {
                                  if (!sender || sender == from)
                                      handler();
                              });
}

} // namespace NotificationCenter
} // namespace ol
