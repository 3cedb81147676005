#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QList>
#include <QSet>
#include <QUuid>

#include <memory>
#include <optional>

namespace ol {

enum class OLPLFilterType {
    All = 0,
    Partners = 1,
    Flat = 2,       ///< Shown without indentation and without disclosure arrows.
    Unindented = 3, ///< Shown without indentation.
};

/// A custom attribute by whose values the list can be grouped.
struct OLPLFilterAttribute {
    QString name;
    QUuid attributeId;
};

class OLPLTreeDelegate {
public:
    virtual ~OLPLTreeDelegate() = default;
    /// Opens the top-level items whose `isExpanded` is true.
    virtual void restoreExpansionState() = 0;
};

/// The items that one outline shows.
class OLPLTreeViewModel {
public:
    virtual ~OLPLTreeViewModel() = default;

    /// Narrows each item's `visibleChildren`, at once or later, and then calls `didFilterCallback`.
    virtual void filterWithString(const QString& text) = 0;
    virtual OLPLItems itemsWithSelectionIdentifiers(const QSet<OLPLItemIdentifier>& identifiers) = 0;
    /// Null if there is none.
    virtual std::shared_ptr<OLPLItemViewModel> itemWithIdentifier(const OLPLItemIdentifier& identifier) = 0;
    /// None brings the user's own groups back. A tree without `groupableAttributes` need not answer.
    virtual void groupByAttribute([[maybe_unused]] const std::optional<QUuid>& attributeId) {}

    /// Not shown itself: its children are the top level.
    Observable<std::shared_ptr<OLPLItemViewModel>> treeRoot;
    Observable<std::optional<QUuid>> groupedByAttributeId;
    Observable<QList<OLPLFilterAttribute>> groupableAttributes;

    // Read when the outline is given this tree.
    OLPLFilterType filterType = OLPLFilterType::All;
    bool allowsMultipleSelection = false;

    // Set by the outline.
    std::weak_ptr<OLPLTreeDelegate> delegate;
    Callback<void()> didFilterCallback;
};

} // namespace ol
