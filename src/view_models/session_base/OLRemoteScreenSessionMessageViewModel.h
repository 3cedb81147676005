#pragma once

#include "foundation/Callback.h"

#include <QString>

#include <memory>

namespace ol {

/// What the host has to say about one remote screen, such as that the partner has locked it.
class OLRemoteScreenSessionMessageViewModel {
public:
    virtual ~OLRemoteScreenSessionMessageViewModel() = default;

    /// Set by the user interface. An empty title stands for a general one.
    Callback<void(const QString& title, const QString& message)> showMessageCallback;
};

struct OLRemoteScreenSessionMessageViewModelFactory {
    Callback<std::shared_ptr<OLRemoteScreenSessionMessageViewModel>()> newRemoteScreenSessionMessageViewModel;
};

} // namespace ol
