/*
 * Holds a partner list as one flat list of entries, in which membership is just a pointer from an
 * entry to its group. Lookups filter that list in order and take the first hit, or null if there
 * is none. `add` is the one place that numbers entries and gives them their defaults; the
 * functions that fill an account call it and then set the details. Sessions and chats are not
 * opened here but announced through `actionRequested`.
 */
#include "sample_host/partner_list/account/SampleAccount.h"

#include "foundation/Strings.h"
#include "sample_host/support/OutsideText.h"

#include <algorithm>

namespace ol::sample {
namespace {

using Kind = AccountEntry::Kind;
using Presence = OLPLItemIndicatorType;

bool belongsInGroup(Kind kind)
{
    return kind == Kind::Computer || kind == Kind::Contact || kind == Kind::ServiceCase;
}

template <typename Predicate>
QList<Entry> filtered(const ObservableList<Entry>& entries, Predicate predicate)
{
    // The result is a separate list of shared pointers, so a caller may change `entries` while
    // walking through it.
    QList<Entry> result;
    std::ranges::copy_if(entries(), std::back_inserter(result), predicate);
    return result;
}

Result<> failure(const QString& description, const QString& suggestion)
{
    return tl::unexpected(Error{.errorDescription = description, .recoverySuggestion = suggestion});
}

void addComputers(SampleAccount& account)
{
    // The identifiers are random and differ between accounts, so code that reads an entry's
    // attributes has to take its keys from `attributes` of the same account.
    const QUuid location = QUuid::createUuid();
    const QUuid assetTag = QUuid::createUuid();
    account.attributes.set({{u"Location"_s, location}, {u"Asset tag"_s, assetTag}});

    const auto computer = [&](const Entry& group, const QString& name, const QString& id, Presence presence,
                              const QString& place = {}) {
        Entry entry = account.add(Kind::Computer, name, group);
        entry->kestridID.set(id);
        entry->presence.set(presence);
        // The asset tag ends in the last three digits of the ID: 604118352 gives IT-0352. A
        // computer without a place gets neither attribute and lands under "Without a value" when
        // the tree groups by one.
        if (!place.isEmpty())
            entry->attributes.set({{location, place}, {assetTag, u"IT-0"_s + id.right(3)}});
        return entry;
    };

    // As the first editable group, this is where `add` later puts an item that comes without a
    // group.
    const Entry office = account.add(Kind::Group, u"Front office"_outside);
    computer(office, u"Reception PC"_outside, u"604118352"_s, Presence::Online, u"Ground floor"_s);
    const Entry favourite =
        computer(office, u"Workstation 2"_outside, u"731204668"_s, Presence::Online, u"Second floor"_s);
    // The Id128 form has 32 hexadecimal digits, of which the first ten are kept, so each filled
    // account has a different password.
    favourite->password.set(QUuid::createUuid().toString(QUuid::Id128).left(10));
    favourite->note.set(u"Drives the label printer."_outside);
    computer(office, u"Workstation 9"_outside, u"731209114"_s, Presence::Online, u"Second floor"_s);
    computer(office, u"Workstation 10"_outside, u"731210937"_s, Presence::Offline);

    const Entry servers = account.add(Kind::Group, u"Servers"_outside);
    const Entry backup = computer(servers, u"Backup"_outside, u"915330271"_s, Presence::Online, u"Server room"_outside);
    backup->hasAlert.set(true);
    backup->tickets.set({{u"The second disk is nearly full"_s, u"It has room for two more nights."_outside, true},
                         {u"Last night's run ended early"_s, u"The mail archive was skipped."_outside}});
    computer(servers, u"Build server"_outside, u"915330845"_s, Presence::Online, u"Server room"_outside)
        ->isAssignedToAccount.set(true);
    computer(servers, u"Mail relay"_outside, u"915331502"_s, Presence::Offline, u"Server room"_outside);

    const Entry warehouse = account.add(Kind::Group, u"Warehouse"_outside);
    // A group with an owner belongs to someone else, which makes it and its computers not
    // editable. They can still be added, because `add` does not check a group that it is given.
    warehouse->owner.set(u"Tomas Lind"_outside);
    computer(warehouse, u"Loading dock"_s, u"268447190"_s, Presence::Online);
    computer(warehouse, u"Packing station"_s, u"268447623"_s, Presence::Away);

    account.add(Kind::NearbyComputer, u"Meeting room display"_s)->kestridID.set(u"357902481"_s);
    account.add(Kind::NearbyComputer, u"Spare laptop"_s)->kestridID.set(u"357914056"_s);
}

void addContacts(SampleAccount& account)
{
    const Entry colleagues = account.add(Kind::Group, u"Colleagues"_outside);
    const auto contact = [&](const QString& name, Presence presence) {
        Entry entry = account.add(Kind::Contact, name, colleagues);
        entry->email.set(name.toLower().replace(u' ', u'.') + u"@example.com"_s);
        entry->presence.set(presence);
        return entry;
    };
    const Entry ines = contact(u"Ines Duarte"_outside, Presence::Online);
    const Entry tomas = contact(u"Tomas Lind"_outside, Presence::Away);
    contact(u"Wen Zhao"_outside, Presence::Busy);
    contact(u"Yusuf Demir"_outside, Presence::Offline);

    // The group must exist by now, as the result is used without a null check; that is why
    // `filled` adds the computers before the contacts.
    account.entryNamed(u"Servers"_outside)
        ->shares.set({{ines->accountId, ines->name(), GroupShare::Permission::ReadWrite},
                      {tomas->accountId, tomas->name(), GroupShare::Permission::Read}});
    account.add(Kind::ContactInvitation, u"lena.fischer@example.org"_s)->email.set(u"lena.fischer@example.org"_s);
}

void addServiceCases(SampleAccount& account)
{
    const Entry group = account.add(Kind::Group, u"Service cases"_s);
    const Entry printer = account.add(Kind::ServiceCase, u"Paula Reyes"_outside, group);
    printer->email.set(u"paula.reyes@example.org"_s);
    printer->description.set(u"The printer has refused every job since Monday's update."_outside);
    printer->presence.set(Presence::Online);

    // This assignee replaces the user, whom `add` enters by default; the case above keeps the user
    // and so gets the other icon in the tree.
    const Entry boiler = account.add(Kind::ServiceCase, u"Harbour Bakery"_outside, group);
    boiler->isVantorCase = true;
    boiler->email.set(u"bakery@example.org"_s);
    boiler->description.set(u"The oven's display shows a fault code."_outside);
    boiler->assignee.set(u"Ines Duarte"_outside);
}

} // namespace

bool AccountEntry::isEditable() const
{
    // A group answers for itself and everything else asks its group, so the recursion is at most
    // one step deep where groups are really of Kind::Group. An entry without a group, such as an
    // invitation, is not editable.
    if (kind == Kind::Group)
        return owner().isEmpty();
    return group() && group()->isEditable();
}

QStringList pathsOf(const QList<QUrl>& files)
{
    // A local file becomes a plain path, while any other URL keeps its full text.
    return QUrl::toStringList(files, QUrl::PreferLocalFile);
}

std::shared_ptr<SampleAccount> SampleAccount::filled()
{
    auto account = std::make_shared<SampleAccount>();
    addComputers(*account);
    addContacts(*account);
    addServiceCases(*account);
    return account;
}

Result<> SampleAccount::request(Action action, const Entry& entry, const QStringList& paths) const
{
    // The entry must not be null. Success means only that the action was posted, not that a
    // listener has opened anything.
    if (action != Action::Chat && !entry->isOnline())
        return failure(entry->name() + u" is offline"_s, u"Try again when your partner is back online."_outside);
    actionRequested.post(action, entry, paths);
    return {};
}

Entry SampleAccount::entry(const OLPLItemIdentifier& identifier) const
{
    return filtered(entries, [&](const Entry& entry) { return entry->identifier == identifier; }).value(0);
}

Entry SampleAccount::entryNamed(const QString& name) const
{
    // Names are stored after passing through outsideText, so both sides go through it here too;
    // otherwise a name that it alters would not be found. Among equal names the oldest entry wins.
    return filtered(entries, [&](const Entry& entry) { return outsideText(entry->name()) == outsideText(name); })
        .value(0);
}

Entry SampleAccount::entryOf(const std::shared_ptr<OLPLItemViewModel>& item) const
{
    return item ? entry(item->selectionIdentifer) : nullptr;
}

QList<Entry> SampleAccount::entriesOfKind(Kind kind) const
{
    return filtered(entries, [kind](const Entry& entry) { return entry->kind == kind; });
}

QList<Entry> SampleAccount::membersOf(const Entry& group) const
{
    return filtered(entries, [&](const Entry& entry) { return entry->group() == group; });
}

Entry SampleAccount::add(Kind kind, const QString& name, Entry group)
{
    // The nested call ends at once, because a group does not itself belong in a group. It also
    // runs before the number is taken, so the new group precedes its first member in number and in
    // the list.
    if (belongsInGroup(kind) && !group) {
        group = filtered(entries, [](const Entry& e) { return e->kind == Kind::Group && e->isEditable(); }).value(0);
        if (!group)
            group = add(Kind::Group, u"My partners"_s);
    }

    // The counter never goes back, so an identifier is not used again after a removal. SampleTree
    // relies on this, as it keeps its items by identifier and would show the old one for a new
    // entry.
    const int number = ++m_lastNumber;
    auto entry = std::make_shared<AccountEntry>();
    entry->kind = kind;
    entry->identifier = u"entry/%1"_s.arg(number);
    entry->name.set(outsideText(name));
    if (belongsInGroup(kind))
        entry->group.set(group);
    if (kind == Kind::Contact)
        entry->accountId = quint64(1000 + number);
    if (kind == Kind::NearbyComputer)
        entry->presence.set(Presence::Online);
    if (kind == Kind::ServiceCase) {
        // Each part lies between 100 and 999. Number 22 gives 22 * 37 % 900 = 814 and 22 * 211 %
        // 900 = 142, hence "s42-914-242". Neither factor shares a divisor with 900, so codes
        // repeat only after 900 numbers.
        entry->serviceCaseId = u"s42-%1-%2"_s.arg(100 + number * 37 % 900).arg(100 + number * 211 % 900);
        entry->assignee.set(userName);
    }
    // Appended last, so that whoever observes the list meets an entry with its name, group and
    // defaults in place.
    entries.append(entry);
    return entry;
}

void SampleAccount::remove(const Entry& entry)
{
    // Without this check, null would count as the group of every entry that has none, and all
    // groups, invitations and nearby computers would be removed.
    if (!entry)
        return;
    // The argument may refer to a pointer inside the list itself, so a copy keeps the entry alive
    // and the reference from dangling during the removals.
    const Entry held = entry;
    for (const Entry& member : membersOf(held))
        entries.removeOne(member);
    entries.removeOne(held);
}

Result<> SampleAccount::move(const Entry& entry, const Entry& group)
{
    // A dialog may still hold an entry that has since been removed, so a valid pointer is not
    // enough: both must still be in the list. The test also has to come before the next one, which
    // dereferences them.
    if (!entry || !group || !entries().contains(entry) || !entries().contains(group))
        return failure(u"Nothing was moved"_s, u"The item or the group has been deleted."_outside);
    // Both ends need permission: the entry is editable only if its present group is, and the
    // target is checked separately.
    if (!belongsInGroup(entry->kind) || group->kind != Kind::Group || !entry->isEditable() || !group->isEditable()) {
        return failure(u"%1 could not be moved"_s.arg(entry->name()),
                       u"You can move items only between groups that you may change."_outside);
    }
    entry->group.set(group);
    return {};
}

} // namespace ol::sample
