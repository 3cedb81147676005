#pragma once

#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QList>

#include <optional>

namespace ol {

struct OLPLAssignServiceCaseGroup {
    OLPLItemIdentifier identifier;
    QString name;

    bool operator==(const OLPLAssignServiceCaseGroup&) const = default;
};

/// Hands a service case to a group, and so to whoever looks after that group.
class OLPLAssignServiceCaseViewModel {
public:
    virtual ~OLPLAssignServiceCaseViewModel() = default;

    /// May be asked again before it has answered.
    virtual void commitChanges(Callback<void(const std::optional<Error>&)> callback) = 0;

    Observable<QString> title;
    /// The caption of the choice of groups.
    Observable<QString> groupLabel;
    /// Says who will handle the case in the selected group.
    Observable<QString> assigneeLabel;
    Observable<QList<OLPLAssignServiceCaseGroup>> groups;
    Observable<std::optional<OLPLAssignServiceCaseGroup>> selectedGroup;
};

} // namespace ol
