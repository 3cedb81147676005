/*
 * Runs the form that edits a group, contact or computer, or adds a new one, against a
 * SampleAccount. The constructor sets the titles, fills the group choices and, for an existing
 * entry, loads its values into the observable fields that the form edits. Nothing reaches the
 * account until commitChanges(), which checks the fields and then either saves them or, for a
 * contact without an account, asks whether to send an invitation. Whether m_entry is set tells
 * editing from adding throughout, and save() sets it once a new entry exists.
 */
#include "sample_host/partner_list/dialogs/SampleProperties.h"

#include "foundation/OLIDFormatter.h"
#include "foundation/Object.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

#include <QRegularExpression>

namespace ol::sample {

namespace {

using Kind = AccountEntry::Kind;

// The bare error converts to a failed Result of whatever value type the caller returns.
tl::unexpected<Error> failure(const QString& description, const QString& suggestion)
{
    return tl::unexpected(Error{description, suggestion});
}

// An owner marks a group that somebody else shares with the user, so that is settled first; only
// the user's own groups list whom they are shared with. Shares named Ana and Ben give “Shared with
// Ana, Ben.”
QString sharedInfoOf(const AccountEntry& group)
{
    if (!group.owner().isEmpty())
        return u"%1 shares this group with you, and only they can change it."_s.arg(group.owner());

    QStringList names;
    for (const GroupShare& share : group.shares())
        names.append(share.name);
    return names.isEmpty() ? u"Only you can see this group."_outside : u"Shared with %1."_s.arg(names.join(u", "_s));
}

class SamplePropertiesViewModel : public Object, public OLPLPropertiesViewModel {
public:
    /// Without an entry it adds one.
    SamplePropertiesViewModel(std::shared_ptr<SampleAccount> account, Kind kind, Entry entry, const Entry& group)
        : m_account(std::move(account))
        , m_kind(kind)
        , m_entry(std::move(entry))
    {
        nameTitle.set(u"Name"_s);
        // One field holds either value. The kind decides how it is labelled here, how check()
        // tests it and where save() stores it.
        kestridIDTitle.set(kind == Kind::Contact ? u"E-mail"_s : u"Identifier"_s);
        passwordTitle.set(u"Password"_s);
        groupTitle.set(u"Group"_s);
        groupOwnerTitle.set(u"Owner"_s);
        groupPermissionTitle.set(u"Your permission"_s);
        noteTitle.set(u"Note"_s);

        if (kind == Kind::Group) {
            type = m_entry && !m_entry->owner().isEmpty() ? OLPLPropertiesType::SharedGroup : OLPLPropertiesType::Group;
            title.set(m_entry ? u"Group properties"_s : u"Add a group"_s);
        } else if (kind == Kind::Contact) {
            type = OLPLPropertiesType::Contact;
            title.set(m_entry ? u"Contact properties"_s : u"Add a contact"_s);
        } else if (kind == Kind::Computer) {
            type = OLPLPropertiesType::Computer;
            title.set(m_entry ? u"Computer properties"_s : u"Add a computer"_s);
        }

        offerGroups(group);
        if (m_entry)
            load(*m_entry);
    }

    // The checks run inside the response, on the state of the account at that moment, so an entry
    // that was deleted in the meantime is noticed. If the user declines the invitation, nothing is
    // saved and the callback is not called.
    void commitChanges(CommitCallback callback) override
    {
        respond(this, [this, callback] {
            if (const Result<> checked = check(); !checked)
                callback(tl::unexpected(checked.error()));
            else if (!needsInvitation())
                callback(save());
            else if (userWantsToInvite())
                callback(invite());
        });
    }

private:
    void offerGroups(const Entry& preferred)
    {
        // An entry that cannot be edited may sit in a group that cannot be changed either, so all
        // groups are listed for it. Otherwise only groups that can take the entry are offered.
        const bool isFixed = m_entry && !m_entry->isEditable();
        QList<OLPLPropertiesGroupEntryViewModel> choices;
        for (const Entry& group : m_account->entriesOfKind(Kind::Group)) {
            if (!isFixed && !group->isEditable())
                continue;
            choices.append({group->identifier, group->name()});
            // The first choice is selected until the preferred one turns up. With choices A, B and
            // C and B preferred, A is selected, then B, and C leaves it alone. A preferred group
            // that was skipped above, or none at all, leaves the first choice selected.
            if (group == preferred || !selectedGroup())
                selectedGroup.set(choices.last());
        }
        groupNames.set(choices);
        isGroupHidden.set(choices.isEmpty());
    }

    void load(const AccountEntry& entry)
    {
        name.set(entry.name());
        note.set(entry.note());
        kestridID.set(m_kind == Kind::Contact ? entry.email() : OLIDFormatter::validateID(entry.kestridID()));
        passwordObfuscator.privatePassword.set(entry.password());
        groupOwner.set(entry.owner());
        groupPermission.set(u"Can view"_s);
        if (m_kind == Kind::Group)
            sharedInfo.set(sharedInfoOf(entry));

        // The address is fixed once the entry exists: check() does not test it again, and save()
        // writes it only to a new entry.
        isKestridIDEditable.set(false);
        for (auto* editable : {&isNameEditable, &isPasswordEditable, &isGroupEditable, &isNoteEditable})
            editable->set(entry.isEditable());
    }

    /// The identifier or the e-mail address.
    QString address() const { return QString(kestridID()).remove(u' '); }

    // The order matters: a deleted entry is reported before anything else, and existing entries
    // and groups leave early because the remaining tests concern a newly typed address.
    Result<> check() const
    {
        // It is matched against address(), which has lost its spaces, so “610 414 602” passes as
        // nine digits.
        static const QRegularExpression identifier(u"^\\d{9,10}$"_s);

        if (m_entry && !m_account->entry(m_entry->identifier))
            return failure(u"This is no longer in your list"_s, u"It was deleted while you were editing it."_outside);
        if (m_kind == Kind::Group && name().trimmed().isEmpty())
            return failure(u"The group needs a name"_s, u"Enter one and save again."_outside);
        if (m_entry || m_kind == Kind::Group)
            return {};

        if (m_kind == Kind::Computer && !identifier.match(address()).hasMatch())
            return failure(u"That is not an identifier"_s,
                           u"Enter the nine or ten digits that the computer shows."_outside);
        if (m_kind == Kind::Contact && !address().contains(u'@'))
            return failure(u"That is not an e-mail address"_s, u"Enter one such as sam@example.com."_outside);
        // The address cannot be empty here, since both forms above refuse that, so an entry whose
        // e-mail or kestridID is empty does not count as a duplicate. Only entries of the same
        // kind are compared, and upper and lower case must match.
        for (const Entry& other : m_account->entriesOfKind(m_kind)) {
            if (other->kestridID() == address() || other->email() == address())
                return failure(u"Already in your list"_s, u"You will find it as “%1”."_s.arg(other->name()));
        }
        return {};
    }

    bool needsInvitation() const { return !m_entry && m_kind == Kind::Contact && !address().endsWith(u"@example.com"); }

    // The form is held weakly and may be gone by the time of the response, which then counts as a
    // refusal.
    bool userWantsToInvite() const
    {
        const auto form = delegate.lock();
        return form
               && form->inviteContactWithTitle(u"Invite this contact?"_outside,
                                               u"%1 has no account yet. We can send an invitation."_s.arg(address()));
    }

    // Only the address goes into the invitation, as its name and its e-mail. m_entry stays empty,
    // because the invitation is not a contact that this form could edit.
    OLPLItemIdentifier invite()
    {
        const Entry invitation = m_account->add(Kind::ContactInvitation, address());
        invitation->email.set(address());
        return invitation->identifier;
    }

    Result<OLPLItemIdentifier> save()
    {
        // Saving an entry that cannot be edited succeeds without changing it, so the form can
        // close as usual.
        if (m_entry && !m_entry->isEditable())
            return m_entry->identifier;

        // Without a name the address serves as one, with the spaces as typed: “610 414 602”
        // becomes the name, while the stored kestridID is 610414602.
        const QString newName = name().trimmed().isEmpty() ? kestridID().trimmed() : name().trimmed();
        // The group is looked up again because it may have been deleted since the form opened. It
        // is then null: a new entry is added without a group, and an existing one stays where it
        // is.
        const Entry group =
            m_kind != Kind::Group && selectedGroup() ? m_account->entry(selectedGroup()->identifier) : nullptr;
        if (!m_entry) {
            m_entry = m_account->add(m_kind, newName, group);
            (m_kind == Kind::Contact ? m_entry->email : m_entry->kestridID).set(address());
        } else if (group && group != m_entry->group()) {
            // The move comes before the fields are written, so when it fails the entry keeps all
            // its old values.
            if (const Result<> moved = m_account->move(m_entry, group); !moved)
                return tl::unexpected(moved.error());
        }

        m_entry->name.set(newName);
        m_entry->note.set(note());
        m_entry->password.set(passwordObfuscator.privatePassword().value_or(QString()));
        return m_entry->identifier;
    }

    const std::shared_ptr<SampleAccount> m_account;
    const Kind m_kind;
    Entry m_entry;
};

} // namespace

std::shared_ptr<OLPLPropertiesViewModel> propertiesViewModel(std::shared_ptr<SampleAccount> account, Entry entry)
{
    if (!entry)
        return nullptr;
    // Both are read before the call because the order in which arguments are evaluated is not
    // fixed, and `entry` could already have been moved from.
    const Kind kind = entry->kind;
    const Entry group = entry->group();
    return make<SamplePropertiesViewModel>(std::move(account), kind, std::move(entry), group);
}

std::shared_ptr<OLPLPropertiesViewModel> newEntryViewModel(std::shared_ptr<SampleAccount> account, Kind kind,
                                                           Entry group)
{
    return make<SamplePropertiesViewModel>(std::move(account), kind, nullptr, std::move(group));
}

// The group id is looked up when a form is asked for, not when the factory is made. An id that the
// account does not know counts as no preference.
OLPLPropertiesViewModelFactory propertiesViewModelFactory(std::shared_ptr<SampleAccount> account, Entry entry)
{
    return {
        .newPLPropertiesViewModel = [account, entry = std::move(entry)] { return propertiesViewModel(account, entry); },
        .newPLPropertiesViewModelWithSelectedGroupId =
            [account](const std::optional<OLPLItemIdentifier>& groupId) {
                return newEntryViewModel(account, Kind::Computer, groupId ? account->entry(*groupId) : nullptr);
            },
    };
}

} // namespace ol::sample
