#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>

namespace ol {

/// A customer's wait for a supporter. It decides when its window is shown and closed.
class OLPromptaidWaitingRoomViewModel {
public:
    virtual ~OLPromptaidWaitingRoomViewModel() = default;

    /// Both callbacks are set by then.
    virtual void start() = 0;
    /// Comes whenever the waiting room goes away, also after the connection has been made: ignore it then.
    virtual void abortOutgoingConnection() = 0;

    Observable<QString> message;
    Callback<void()> showWindowCallback;
    Callback<void()> closeWindowCallback;
};

struct OLPromptaidWaitingRoomViewModelFactory {
    Callback<std::shared_ptr<OLPromptaidWaitingRoomViewModel>(const QString& defaultMessage)>
        newPromptaidWaitingRoomViewModelWithDefaultMessage;
};

} // namespace ol
