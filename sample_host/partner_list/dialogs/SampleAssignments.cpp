/*
 * Backs three dialogs that work on sample entries: sharing a group, assigning a service case and
 * assigning a remote computer. Changes to shares gather in the entities list and reach the group
 * only in saveChanges(). A service case is moved to the chosen group and then gets an assignee
 * derived from that group's shares. A remote computer is marked as assigned once the password is
 * long enough. The answers run inside respond(), so the code there must cope with entries that
 * have changed since the request.
 */
#include "sample_host/partner_list/dialogs/SampleAssignments.h"

#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

using Kind = AccountEntry::Kind;
using Permission = GroupShare::Permission;

class SampleShareEntry : public OLPartnerListShareEntry {
public:
    explicit SampleShareEntry(const GroupShare& share)
        : accountId(share.accountId)
    {
        entityName.set(share.name);
        // The options are looked up with at() by the number of the permission, here and in
        // changePermission(), so they must stand in the order of the enum's values, counted from
        // zero. A new permission needs its option at the matching place.
        permissions.set({{int(Permission::Read), u"Can view"_s},
                         {int(Permission::ReadWrite), u"Can change"_s},
                         {int(Permission::FullControl), u"Can change and share"_s}});
        selectedPermission.set(permissions().at(int(share.permission)));
    }

    void changePermission(int permission) override { selectedPermission.set(permissions().at(permission)); }

    // Kept beside the displayed name so that shares() can rebuild the share and selectDataSource()
    // can tell who is already in.
    const quint64 accountId;
};

class SampleShareDataSource : public Object, public OLPartnerListShareDataSource {
public:
    SampleShareDataSource(std::shared_ptr<SampleAccount> account, Entry group)
        : m_account(std::move(account))
        , m_group(std::move(group))
    {
        title.set(u"Share “%1”"_s.arg(m_group->name()));
        addEntityControllerTitle = u"Share with"_s;
        nameColumnHeader = u"Name"_s;
        permissionColumnHeader = u"Permission"_s;
        for (const GroupShare& share : m_group->shares())
            entities.append(std::make_shared<SampleShareEntry>(share));
    }

    std::shared_ptr<OLPLSelectViewModel> selectDataSource() override
    {
        // Starts from the edited list and not from the group's saved shares. A contact just added
        // is therefore no longer offered, and one just removed is offered again, even before
        // saving. The list is captured as a copy, since the filter is used after this method
        // returns.
        const auto canBeAdded = [present = shares()](const AccountEntry& entry) {
            return entry.kind == Kind::Contact
                   && std::ranges::find(present, entry.accountId, &GroupShare::accountId) == present.end();
        };
        auto viewModel = selectViewModel(m_account, {.includes = canBeAdded, .showsGroups = false}, {});
        viewModel->filterType = OLPLFilterType::Flat;
        return viewModel;
    }

    void addItem(const std::shared_ptr<OLPLItemViewModel>& item) override
    {
        // An item without an entry in the account is ignored. The new share names no permission,
        // so it starts with the default of GroupShare.
        if (const Entry contact = m_account->entryOf(item))
            entities.append(std::make_shared<SampleShareEntry>(GroupShare{contact->accountId, contact->name()}));
    }

    void removeEntry(const std::shared_ptr<OLPartnerListShareEntry>& entry) override { entities.removeOne(entry); }

    void saveChanges(Callback<void(OLPartnerListShareDataSource&)> callback) override
    {
        respond(this, [this, callback] {
            m_group->shares.set(shares());
            callback(*this);
        });
    }

private:
    QList<GroupShare> shares() const
    {
        QList<GroupShare> result;
        for (const auto& entry : entities) {
            // The cast relies on entities holding nothing but SampleShareEntry objects, which is
            // what the constructor and addItem() put in.
            result.append({static_cast<const SampleShareEntry&>(*entry).accountId, entry->entityName(),
                           Permission(entry->selectedPermission().permission)});
        }
        return result;
    }

    const std::shared_ptr<SampleAccount> m_account;
    const Entry m_group;
};

// Picks who handles a case in this group: the first share that allows more than viewing, so the
// order of the shares counts. With Ann on Read, Ben on ReadWrite and Cleo on FullControl, the
// result is Ben. If everybody can only view, it falls to the group's owner, and without an owner's
// name to the user.
QString assigneeIn(const AccountEntry& group)
{
    for (const GroupShare& share : group.shares()) {
        if (share.permission != Permission::Read)
            return share.name;
    }
    return group.owner().isEmpty() ? SampleAccount::userName : group.owner();
}

class SampleAssignServiceCaseViewModel : public Object, public OLPLAssignServiceCaseViewModel {
public:
    SampleAssignServiceCaseViewModel(std::shared_ptr<SampleAccount> account, Entry serviceCase)
        : m_account(std::move(account))
        , m_case(std::move(serviceCase))
    {
        title.set(u"Assign “%1”"_s.arg(m_case->name()));
        groupLabel.set(u"Group"_s);

        QList<OLPLAssignServiceCaseGroup> choices;
        for (const Entry& group : m_account->entriesOfKind(Kind::Group)) {
            choices.append({group->identifier, group->name()});
            // Preselects the group that the case is in now. If it is in none of those listed, this
            // loop selects nothing.
            if (group == m_case->group())
                selectedGroup.set(choices.last());
        }
        groups.set(choices);

        // Follows the resolved group, so the label names the person that assign() would set, and
        // is empty when there is no such group.
        observe(this, &SampleAssignServiceCaseViewModel::chosenGroup, [this](const Entry& group) {
            assigneeLabel.set(group ? u"%1 will handle this case."_s.arg(assigneeIn(*group)) : QString());
        });
    }

    void commitChanges(Callback<void(const std::optional<Error>&)> callback) override
    {
        respond(this, [this, callback] { callback(assign()); });
    }

private:
    // Looks the group up by identifier on each call, so one that has since been deleted gives null
    // and not a stale entry.
    Entry chosenGroup() const { return selectedGroup() ? m_account->entry(selectedGroup()->identifier) : nullptr; }

    std::optional<Error> assign()
    {
        const Entry group = chosenGroup();
        // Checked at this late point because the group or the case may have been deleted while the
        // dialog was open.
        if (!group || !m_account->entry(m_case->identifier))
            return Error{u"The case could not be assigned"_outside, u"It or the group has been deleted."_outside};
        // The move comes first: if it is refused, its error is passed on and the assignee stays as
        // it was.
        if (const Result<> moved = m_account->move(m_case, group); !moved)
            return moved.error();
        m_case->assignee.set(assigneeIn(*group));
        return std::nullopt;
    }

    const std::shared_ptr<SampleAccount> m_account;
    const Entry m_case;
};

class SampleAssignRemoteComputer : public Object, public OLPartnerListAssignRemoteComputerDataSource {
public:
    explicit SampleAssignRemoteComputer(Entry computer)
        : m_computer(std::move(computer))
    {
    }

    void requestAssignWithPassword(const QString& password) override
    {
        constexpr int shortestPassword = 6;
        // The length is judged before the wait, so only a yes or no is captured and not the
        // password. Five characters lead to the error message, six to the assignment.
        respond(this, [this, isRight = password.size() >= shortestPassword] {
            if (!isRight) {
                errorMessage.set(u"That password is not right. In this sample, any six characters will do."_outside);
                return;
            }
            // Marks the computer before reporting the end, so that whoever reacts to isFinished
            // already finds it assigned.
            m_computer->isAssignedToAccount.set(true);
            isFinished.set(true);
        });
    }

private:
    const Entry m_computer;
};

} // namespace

// Like the two functions after it, this returns only the interface, so the classes above can
// change without touching their callers.
std::shared_ptr<OLPartnerListShareDataSource> shareDataSource(std::shared_ptr<SampleAccount> account, Entry group)
{
    return make<SampleShareDataSource>(std::move(account), std::move(group));
}

std::shared_ptr<OLPLAssignServiceCaseViewModel> assignServiceCaseViewModel(std::shared_ptr<SampleAccount> account,
                                                                           Entry serviceCase)
{
    return make<SampleAssignServiceCaseViewModel>(std::move(account), std::move(serviceCase));
}

std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> assignRemoteComputerDataSource(Entry computer)
{
    return make<SampleAssignRemoteComputer>(std::move(computer));
}

} // namespace ol::sample
