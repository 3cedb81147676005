#pragma once

#include "foundation/Observable.h"
#include "foundation/ObservableList.h"
#include "view_models/partner_list/outline/OLPLItemType.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ol {

class OLPLItemViewModel;

/// Names an item. Its form is the host's; the user interface only compares it and hands it on.
using OLPLItemIdentifier = QString;
using OLPLItems = std::vector<std::shared_ptr<OLPLItemViewModel>>;

/// What a row says. A changed name is written back as a value that has only an `editString`.
struct OLPLOutlineValue {
    std::optional<QString> displayString;
    std::optional<QString> editString; ///< What renaming starts from.
    OLPLItemGroupIconType groupIconType = OLPLItemGroupIconType::None;

    bool operator==(const OLPLOutlineValue&) const = default;
};

/// The row that shows a contact.
class OLPLItemDelegate {
public:
    virtual ~OLPLItemDelegate() = default;
    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// An item's place in its tree.
struct OLPartnerListOutlineViewTreeItem {
    /// Unique in the tree, fixed, and the same for whatever stands for this item in a later tree.
    OLPLItemIdentifier selectionIdentifer;
    /// Fixed while the item is in a tree.
    bool itemIsLeaf = true;
    bool isSelectable = true;

    std::weak_ptr<OLPLItemViewModel> parent;
    /// Those that pass the filter, in any order. Only rows in view are watched for a new name, so set the list
    /// again after renaming a child: that sorts it anew.
    ObservableList<std::shared_ptr<OLPLItemViewModel>> visibleChildren;
    /// The outline writes what the user does, and reads it when it restores the expansion.
    Observable<bool> isExpanded;
};

/// A computer, contact, service case or group in the partner list.
class OLPLItemViewModel : public OLPartnerListOutlineViewTreeItem {
public:
    virtual ~OLPLItemViewModel() = default;

    /// A contact answers through its `delegate`, at once or later, and again whenever its picture changes.
    virtual void loadInitialAccountPicture() {}

    std::weak_ptr<OLPLItemDelegate> delegate;

    Observable<OLPLItemType> itemType;
    /// What the item is sorted by.
    Observable<QString> displayName;
    /// Renaming requests a new value, so an editable item needs a write handler.
    Observable<OLPLOutlineValue> outlineValue;
    Observable<OLPLItemIconType> itemIconType;
    Observable<OLPLItemIndicatorType> indicatorType;
    Observable<bool> isOnline;
    Observable<bool> isEditable;
    Observable<bool> shouldDisplayMenu;
};

} // namespace ol
