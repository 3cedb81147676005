#pragma once

#include "foundation/Error.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace ol {

/// Offers the ways out of an error, the cases of `Option`, and takes the one that the user chooses.
template <typename Option>
class ErrorRecoveryDelegate {
public:
    /// Each option with its button's title. The first is the default button.
    using RecoveryOptions = std::vector<std::pair<Option, QString>>;

    virtual ~ErrorRecoveryDelegate() = default;

    virtual RecoveryOptions recoveryOptions() const = 0;
    virtual void attemptRecovery(Option option) = 0;
};

/// An error with a delegate's recovery options, for `presentError` or `newMessageBoxWithError`.
/// It holds the delegate. All its state is in `Error`, so it can be passed on as one.
struct DelegatingRecoverableError : Error {
    template <typename Delegate>
    DelegatingRecoverableError(Error error, std::shared_ptr<Delegate> delegate)
        : Error(std::move(error))
    {
        adopt(*delegate, delegate);
    }

private:
    template <typename Option>
    void adopt(ErrorRecoveryDelegate<Option>& delegate, std::shared_ptr<void> owner)
    {
        const auto options = delegate.recoveryOptions();
        recoveryOptions.clear();
        for (const auto& option : options)
            recoveryOptions.append(option.second);
        attemptRecovery = [&delegate, owner, options](int index) { delegate.attemptRecovery(options.at(index).first); };
    }
};

} // namespace ol
