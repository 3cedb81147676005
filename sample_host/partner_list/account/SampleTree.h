#pragma once

#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/outline/OLPLTreeViewModel.h"

#include <QHash>

#include <concepts>
#include <functional>
#include <memory>

namespace ol::sample {

/// Which of the account's entries a tree shows, and how.
struct TreeOptions {
    /// Asked about all but groups; what it reads is followed. Unless given, everything but nearby computers.
    std::function<bool(const AccountEntry&)> includes;
    /// Without them the members are the top level.
    bool showsGroups = true;
    bool showsEmptyGroups = true;
    bool groupsAreSelectable = true;
    bool allowsMultipleSelection = true;
};

/// Keeps the items of a tree view model in step with the account, the search and the grouping.
class SampleTree : public Object {
public:
    SampleTree(OLPLTreeViewModel& viewModel, std::shared_ptr<SampleAccount> account, TreeOptions options);
    ~SampleTree() override;

    void filter(const QString& text);
    std::shared_ptr<OLPLItemViewModel> item(const OLPLItemIdentifier& identifier) const;

protected:
    void didConstruct() override;

private:
    class Item;
    struct Row;

    Row rowOf(const Entry& entry) const;
    Row headingOf(const AccountEntry& entry) const;
    Row rows() const;
    std::shared_ptr<Item> show(const Row& row);

    OLPLTreeViewModel& m_viewModel;
    const std::shared_ptr<SampleAccount> m_account;
    const TreeOptions m_options;
    Observable<QString> m_searchText;
    QHash<OLPLItemIdentifier, std::shared_ptr<Item>> m_items;
};

/// A tree over the account. A picker derives from `SampleTreeViewModel<OLPLSelectViewModel>` and adds the rest.
template <std::derived_from<OLPLTreeViewModel> Interface = OLPLTreeViewModel>
class SampleTreeViewModel : public Interface {
public:
    explicit SampleTreeViewModel(std::shared_ptr<SampleAccount> account, TreeOptions options = {})
        : m_tree(make<SampleTree>(*this, std::move(account), std::move(options)))
    {
    }

    void filterWithString(const QString& text) override { m_tree->filter(text); }
    void groupByAttribute(const std::optional<QUuid>& id) override { this->groupedByAttributeId.set(id); }

    std::shared_ptr<OLPLItemViewModel> itemWithIdentifier(const OLPLItemIdentifier& identifier) override
    {
        return m_tree->item(identifier);
    }

    OLPLItems itemsWithSelectionIdentifiers(const QSet<OLPLItemIdentifier>& identifiers) override
    {
        OLPLItems items;
        for (const OLPLItemIdentifier& identifier : identifiers) {
            if (auto item = m_tree->item(identifier))
                items.push_back(std::move(item));
        }
        return items;
    }

private:
    std::shared_ptr<SampleTree> m_tree;
};

} // namespace ol::sample
