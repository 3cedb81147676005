#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace ol {

/// Decides on rows that are dragged onto a group, and moves them.
class OLPLMoveToGroupViewModel {
public:
    using Item = std::shared_ptr<OLPLItemViewModel>;

    virtual ~OLPLMoveToGroupViewModel() = default;

    virtual bool canItemBeMoved(const Item& item) = 0;
    /// What a drag carries for the item. An item without an identifier or without a text is left behind.
    virtual std::optional<OLPLItemIdentifier> identifierForItem(const Item& item) = 0;
    virtual std::optional<QString> textForItem(const Item& item) = 0;
    /// The item that a dragged identifier stands for; null if it has gone meanwhile.
    virtual Item item(const OLPLItemIdentifier& identifier) = 0;

    virtual bool canMoveItemToGroup(const Item& item, const Item& targetItem) = 0;
    virtual void moveItemsToGroup(const OLPLItems& items, const Item& targetItem,
                                  Callback<void(const QList<Error>&)> completionHandler) = 0;
};

/// Decides on files that are dropped onto a row, and sends them.
class OLPLSendFileViewModel {
public:
    using Item = std::shared_ptr<OLPLItemViewModel>;

    virtual ~OLPLSendFileViewModel() = default;

    /// The target is null beside the rows.
    virtual bool canSendFileToTarget(const Item& target) = 0;
    virtual Result<> isSendFileAllowedAndReturnError() = 0;
    virtual Result<> isListOfFilesValid(const QStringList& paths) = 0;
    virtual void sendFileToTarget(const Item& target, const QStringList& paths,
                                  Callback<void(const std::optional<Error>&)> completionHandler) = 0;
};

struct OLPLMoveToGroupViewModelFactory {
    Callback<std::shared_ptr<OLPLMoveToGroupViewModel>()> newPLMoveToGroupViewModel;
};

struct OLPLSendFileViewModelFactory {
    Callback<std::shared_ptr<OLPLSendFileViewModel>()> newPLSendFileViewModel;
};

} // namespace ol
