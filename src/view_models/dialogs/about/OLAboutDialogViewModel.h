#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// What the About window says of this build and this installation.
class OLAboutDialogViewModel {
public:
    virtual ~OLAboutDialogViewModel() = default;

    Observable<QString> title;
    Observable<QString> version;
    /// The source-control revision of the build.
    Observable<std::optional<QString>> scmHash;
    Observable<std::optional<QDateTime>> buildDate;
    /// Empty until this computer has been given its identifier.
    Observable<QString> orvalinkID;
};

struct OLAboutDialogViewModelFactory {
    Callback<std::shared_ptr<OLAboutDialogViewModel>(const QString& title)> newAboutDialogViewModelWithTitle;
};

} // namespace ol
