#pragma once

#include "foundation/Error.h"
#include "foundation/OLPasswordObfuscator.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QList>

#include <memory>
#include <optional>

namespace ol {

enum class OLPLPropertiesType { None = 0, Group = 1, SharedGroup = 2, Contact = 3, Computer = 4 };

/// A group that the item can be put in.
struct OLPLPropertiesGroupEntryViewModel {
    OLPLItemIdentifier identifier;
    QString name;

    bool operator==(const OLPLPropertiesGroupEntryViewModel&) const = default;
};

class OLPLPropertiesDelegate {
public:
    virtual ~OLPLPropertiesDelegate() = default;

    /// Asks whether someone who has no account should be invited. Returns once the user has answered.
    virtual bool inviteContactWithTitle(const QString& title, const QString& message) = 0;
};

/// A group, contact or computer while it is being edited or entered.
class OLPLPropertiesViewModel {
public:
    /// Gets the identifier of the item that was changed or added.
    using CommitCallback = Callback<void(const Result<OLPLItemIdentifier>&)>;

    virtual ~OLPLPropertiesViewModel() = default;

    /// Answers on the main thread.
    virtual void commitChanges(CommitCallback callback) = 0;

    /// Chooses the form, once.
    OLPLPropertiesType type = OLPLPropertiesType::None;
    std::weak_ptr<OLPLPropertiesDelegate> delegate;

    Observable<QString> title;
    /// Says with whom a group is shared, or what follows from that. May be empty.
    Observable<QString> sharedInfo;

    Observable<QString> name;
    Observable<QString> nameTitle;
    Observable<bool> isNameHidden;
    Observable<bool> isNameEditable{true};

    /// A computer's identifier, or a contact's address.
    Observable<QString> kestridID;
    Observable<QString> kestridIDTitle;
    Observable<bool> isKestridIDHidden;
    Observable<bool> isKestridIDEditable{true};

    /// A password that is here when the form opens is never put into its field.
    OLPasswordObfuscator passwordObfuscator;
    Observable<QString> passwordTitle;
    Observable<bool> isPasswordHidden;
    Observable<bool> isPasswordEditable{true};

    Observable<QList<OLPLPropertiesGroupEntryViewModel>> groupNames;
    Observable<std::optional<OLPLPropertiesGroupEntryViewModel>> selectedGroup;
    Observable<QString> groupTitle;
    Observable<bool> isGroupHidden;
    Observable<bool> isGroupEditable{true};

    Observable<QString> groupOwner;
    Observable<QString> groupOwnerTitle;
    Observable<bool> isGroupOwnerHidden;
    Observable<bool> isGroupOwnerEditable;

    Observable<QString> groupPermission;
    Observable<QString> groupPermissionTitle;
    Observable<bool> isGroupPermissionHidden;
    Observable<bool> isGroupPermissionEditable;

    Observable<QString> note;
    Observable<QString> noteTitle;
    Observable<bool> isNoteHidden;
    Observable<bool> isNoteEditable{true};
};

struct OLPLPropertiesViewModelFactory {
    /// For the item that the factory belongs to.
    Callback<std::shared_ptr<OLPLPropertiesViewModel>()> newPLPropertiesViewModel;
    /// For a new computer. Without a group the host proposes one.
    Callback<std::shared_ptr<OLPLPropertiesViewModel>(const std::optional<OLPLItemIdentifier>& groupId)>
        newPLPropertiesViewModelWithSelectedGroupId;
};

} // namespace ol
