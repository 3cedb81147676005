#pragma once

#include "foundation/Callback.h"

namespace ol {

/// Runs `work` on a later turn of the main thread's event loop, in the order of the calls. Any thread may call it.
void dispatchAsync(Callback<void()> work);

/// The same on behalf of `owner`: dropped if that has gone by then, and holding it while it runs. Main thread only.
template <typename O, typename F>
void dispatchAsync(O* owner, F work)
{
    dispatchAsync(weakCallback(owner, std::move(work)));
}

/// Runs `work` at once on the main thread, and queues it from any other.
void runOnMainThread(Callback<void()> work);

} // namespace ol
