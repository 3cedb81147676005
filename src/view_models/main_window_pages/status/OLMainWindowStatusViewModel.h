#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QColor>
#include <QString>

#include <memory>

namespace ol {

/// Whether this computer is connected, as a coloured dot and a few words.
class OLMainWindowStatusViewModel {
public:
    virtual ~OLMainWindowStatusViewModel() = default;

    Observable<QColor> statusColor;
    /// Must tell the state by itself, for those who cannot tell the colours apart.
    Observable<QString> statusMessage;
};

struct OLMainWindowStatusViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowStatusViewModel>()> newMainWindowStatusViewModel;
};

} // namespace ol
