#pragma once

#include "foundation/ObservableList.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

#include <QList>

#include <memory>

namespace ol {

/// One of the things that an account may be allowed to do with a shared group.
struct OLPartnerListShareEntryPermission {
    /// The host's number for it, the same in every entry.
    int permission = 0;
    QString title;

    bool operator==(const OLPartnerListShareEntryPermission&) const = default;
};

/// An account that a group is shared with.
class OLPartnerListShareEntry {
public:
    virtual ~OLPartnerListShareEntry() = default;

    /// Sets `selectedPermission`, if this account can be given that one.
    virtual void changePermission(int permission) = 0;

    Observable<QString> entityName;
    Observable<QList<OLPartnerListShareEntryPermission>> permissions;
    Observable<OLPartnerListShareEntryPermission> selectedPermission;
};

/// The shares of a group while they are being edited.
class OLPartnerListShareDataSource {
public:
    virtual ~OLPartnerListShareDataSource() = default;

    /// What can be added, asked each time the user wants to. Null if nothing can.
    virtual std::shared_ptr<OLPLSelectViewModel> selectDataSource() = 0;
    virtual void addItem(const std::shared_ptr<OLPLItemViewModel>& item) = 0;
    virtual void removeEntry(const std::shared_ptr<OLPartnerListShareEntry>& entry) = 0;
    /// The dialog closes on the callback, so the host reports a failure itself.
    virtual void saveChanges(Callback<void(OLPartnerListShareDataSource&)> callback) = 0;

    ObservableList<std::shared_ptr<OLPartnerListShareEntry>> entities;
    Observable<QString> title;

    // Read when they are needed, and not followed.
    QString addEntityControllerTitle;
    QString nameColumnHeader;
    QString permissionColumnHeader;
};

} // namespace ol
