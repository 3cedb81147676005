/*
 * Turns the flat account into the outline's tree in two steps. `rows` computes from the account,
 * the search text and the grouping what should be visible, as plain Row values; `show` then
 * carries these over to view model items, which it keeps by identifier and changes only where a
 * value differs. Items thus outlive each rebuild, along with their expansion state. An edited name
 * takes the other way round: it is written to the entry and comes back through `rows`.
 */
#include "sample_host/partner_list/account/SampleTree.h"

#include "foundation/NaturalOrder.h"
#include "sample_host/support/OutsideText.h"

#include <algorithm>

namespace ol::sample {
namespace {

using Kind = AccountEntry::Kind;

OLPLItemType typeOf(Kind kind)
{
    // There is no default, so a compiler can warn about a kind added later. Computer leaves the
    // switch and shares the final return.
    switch (kind) {
    case Kind::Group:
        return OLPLItemType::Group;
    case Kind::Computer:
        break;
    case Kind::Contact:
        return OLPLItemType::Contact;
    case Kind::ContactInvitation:
        return OLPLItemType::ContactInvitation;
    case Kind::ServiceCase:
        return OLPLItemType::ServiceCase;
    case Kind::NearbyComputer:
        return OLPLItemType::NearbyComputer;
    }
    return OLPLItemType::Computer;
}

OLPLItemIconType iconOf(const AccountEntry& entry)
{
    using enum OLPLItemIconType;
    // The order of the tests decides. Service cases show who handles them and ignore alerts; then
    // Away wins over plain online, so an away computer with an alert gets StandbyAlert and not
    // OnlineAlert.
    const bool isOnline = entry.isOnline();
    if (entry.kind == Kind::ServiceCase && entry.assignee() == SampleAccount::userName)
        return isOnline ? ServiceCaseOnlineAssignedToMe : ServiceCaseOfflineAssignedToMe;
    if (entry.kind == Kind::ServiceCase)
        return isOnline ? ServiceCaseOnlineAssignedToOther : ServiceCaseOfflineAssignedToOther;
    if (entry.presence() == OLPLItemIndicatorType::Away)
        return entry.hasAlert() ? StandbyAlert : Standby;
    if (entry.hasAlert())
        return isOnline ? OnlineAlert : OfflineAlert;
    return isOnline ? Online : Offline;
}

OLPLItemGroupIconType groupIconOf(const AccountEntry& entry)
{
    // Another person's group is shown as read-only even if it has shares. Entries that are no
    // groups have neither owner nor shares and get None.
    if (!entry.owner().isEmpty())
        return OLPLItemGroupIconType::SharedReadOnly;
    return entry.shares().isEmpty() ? OLPLItemGroupIconType::None : OLPLItemGroupIconType::Owned;
}

bool matches(const AccountEntry& entry, const QString& text)
{
    // Text is found anywhere in a name but only at the start of an address or ID. Spaces are
    // dropped for the ID, so "604 118" finds 604118352. Empty text matches everything, which is
    // how an unfiltered list comes about.
    return entry.name().contains(text, Qt::CaseInsensitive) || entry.email().startsWith(text, Qt::CaseInsensitive)
           || entry.kestridID().startsWith(QString(text).remove(u' '));
}

template <typename Target, typename T>
void update(Target& target, const T& value)
{
    // Setting only what differs spares observers a notification for every item on every rebuild.
    if (target() != value)
        target.set(value);
}

} // namespace

/// What an item should show now.
struct SampleTree::Row {
    // The key by which `show` finds the item again, so it has to be the same in each rebuild and
    // unique within the tree.
    OLPLItemIdentifier identifier;
    Entry entry; ///< Null for the root and for a heading that is no group of the account.
    OLPLItemType type = OLPLItemType::Group;
    QString name;
    OLPLItemIconType icon = OLPLItemIconType::None;
    OLPLItemGroupIconType groupIcon = OLPLItemGroupIconType::None;
    OLPLItemIndicatorType presence = OLPLItemIndicatorType::None;
    bool isEditable = false;
    std::vector<Row> children;
};

class SampleTree::Item : public OLPLItemViewModel {
public:
    explicit Item(const Row& row)
        : m_entry(row.entry)
    {
        selectionIdentifer = row.identifier;
        itemIsLeaf = m_entry && m_entry->kind != Kind::Group;
        isExpanded.set(!itemIsLeaf);
        shouldDisplayMenu.set(m_entry != nullptr);
        // Captures the entry and not the item. A name that is blank after trimming is dropped, as
        // is any edit of a heading without an entry; an accepted one changes the entry alone, and
        // the item follows with the next rows.
        outlineValue.setWriteHandler([entry = m_entry](const OLPLOutlineValue& value) {
            if (const QString name = value.editString.value_or(QString()).trimmed(); entry && !name.isEmpty())
                update(entry->name, name);
        });
    }

    void loadInitialAccountPicture() override
    {
        if (const auto row = delegate.lock(); row && m_entry)
            row->updateAccountPictureWithAccountId(m_entry->accountId, std::nullopt);
    }

private:
    Entry m_entry;
};

// The view model is held by reference and must outlive the tree.
SampleTree::SampleTree(OLPLTreeViewModel& viewModel, std::shared_ptr<SampleAccount> account, TreeOptions options)
    : m_viewModel(viewModel)
    , m_account(std::move(account))
    , m_options(std::move(options))
{
}

SampleTree::~SampleTree() = default;

void SampleTree::didConstruct()
{
    m_viewModel.allowsMultipleSelection = m_options.allowsMultipleSelection;
    m_viewModel.filterType = m_options.showsGroups ? OLPLFilterType::All : OLPLFilterType::Flat;
    observe(this, m_account->attributes,
            [this](const QList<OLPLFilterAttribute>& attributes) { m_viewModel.groupableAttributes.set(attributes); });
    // The root's identifier is fixed, so `show` returns the same item each time and treeRoot is
    // set only once. Later changes reach the outline through visibleChildren and the items' own
    // values.
    observe(this, &SampleTree::rows,
            [this](const Row& root) { update(m_viewModel.treeRoot, std::shared_ptr<OLPLItemViewModel>(show(root))); });
}

void SampleTree::filter(const QString& text)
{
    // The new text is set before the outline and the callback hear of it, so both act on the new
    // search.
    m_searchText.set(text.trimmed());
    if (const auto outline = m_viewModel.delegate.lock())
        outline->restoreExpansionState();
    m_viewModel.didFilterCallback();
}

std::shared_ptr<OLPLItemViewModel> SampleTree::item(const OLPLItemIdentifier& identifier) const
{
    // Null for an identifier that was never shown. An item that the search now hides is still
    // found, since nothing here takes items out.
    return m_items.value(identifier);
}

SampleTree::Row SampleTree::rowOf(const Entry& entry) const
{
    return {.identifier = entry->identifier,
            .entry = entry,
            .type = typeOf(entry->kind),
            .name = entry->name(),
            .icon = iconOf(*entry),
            .groupIcon = groupIconOf(*entry),
            .presence = entry->kind == Kind::ContactInvitation ? OLPLItemIndicatorType::None : entry->presence(),
            .isEditable = entry->isEditable()};
}

SampleTree::Row SampleTree::headingOf(const AccountEntry& entry) const
{
    // Invitations and nearby computers keep their own headings even while the list is grouped by
    // an attribute, because these tests come first.
    if (entry.kind == Kind::ContactInvitation)
        return {.identifier = u"invitations"_s, .type = OLPLItemType::InvitationGroup, .name = u"Invitations"_outside};
    if (entry.kind == Kind::NearbyComputer) {
        return {.identifier = u"nearby"_s,
                .type = OLPLItemType::NearbyGroup,
                .name = u"Nearby"_outside,
                .groupIcon = OLPLItemGroupIconType::Nearby};
    }
    if (const auto attribute = m_viewModel.groupedByAttributeId()) {
        const QString value = entry.attributes().value(*attribute, u"Without a value"_s);
        // The prefix keeps a value apart from the fixed identifiers: an attribute value "other"
        // becomes "value/other". Entries with equal values share one heading.
        return {.identifier = u"value/"_s + value,
                .type = OLPLItemType::AttributeGroup,
                .name = value,
                .groupIcon = OLPLItemGroupIconType::Attribute};
    }
    return entry.group() ? rowOf(entry.group()) : Row{.identifier = u"other"_s, .name = u"Other"_outside};
}

SampleTree::Row SampleTree::rows() const
{
    const QString text = m_searchText();
    Row root{.identifier = u"root"_s};
    const auto heading = [&root](Row wanted) -> Row& {
        // An existing heading is used again and `wanted` is then discarded. The returned reference
        // holds only until the next heading is added, as the vector may move its elements.
        const auto found = std::ranges::find(root.children, wanted.identifier, &Row::identifier);
        return found != root.children.end() ? *found : root.children.emplace_back(std::move(wanted));
    };

    for (const Entry& entry : m_account->entries) {
        if (entry->kind == Kind::Group) {
            // A group adds itself only where empty groups are wanted. Otherwise its heading
            // appears with its first visible member, so a group without hits vanishes during a
            // search.
            const bool showsOwnGroups = m_options.showsGroups && !m_viewModel.groupedByAttributeId();
            if (showsOwnGroups && m_options.showsEmptyGroups && matches(*entry, text))
                heading(rowOf(entry));
            continue;
        }
        const bool isIncluded = m_options.includes ? m_options.includes(*entry) : entry->kind != Kind::NearbyComputer;
        // A hit on the group's name brings in all its included members: "servers" shows every
        // computer there, while "mail" leaves only the relay under that heading.
        if (isIncluded && (matches(*entry, text) || (entry->group() && matches(*entry->group(), text))))
            (m_options.showsGroups ? heading(headingOf(*entry)) : root).children.push_back(rowOf(entry));
    }
    return root;
}

std::shared_ptr<SampleTree::Item> SampleTree::show(const Row& row)
{
    // Using the known item again lets the outline keep its selection and expansion, since these
    // belong to the object and not to the row.
    std::shared_ptr<Item> item = m_items.value(row.identifier);
    if (!item) {
        item = std::make_shared<Item>(row);
        item->isSelectable = item->itemIsLeaf || (row.entry && m_options.groupsAreSelectable);
        m_items.insert(row.identifier, item);
    }
    update(item->itemType, row.type);
    update(item->displayName, row.name);
    update(item->outlineValue, OLPLOutlineValue{row.name, row.name, row.groupIcon});
    update(item->itemIconType, row.icon);
    update(item->indicatorType, row.presence);
    update(item->isOnline, row.presence > OLPLItemIndicatorType::Offline);
    update(item->isEditable, row.isEditable);
    if (item->itemIsLeaf)
        return item;

    // In the order of their names, so that a new name changes the list and the outline sorts it again.
    QList<std::shared_ptr<OLPLItemViewModel>> children;
    for (const Row& child : row.children) {
        children.append(show(child));
        children.last()->parent = item;
    }
    // Each child already has its current name from the recursive call. Natural order puts
    // Workstation 2 before 9 and 10, where plain text order would begin with 10; equal names stay
    // in the account's order.
    std::ranges::stable_sort(children, naturalLess, [](const auto& child) { return child->displayName(); });
    update(item->visibleChildren, children);
    // A search opens each branch that it shows, so hits are not hidden in collapsed groups.
    // Nothing is collapsed here once the text is empty again.
    if (!m_searchText().isEmpty())
        update(item->isExpanded, true);
    return item;
}

} // namespace ol::sample
