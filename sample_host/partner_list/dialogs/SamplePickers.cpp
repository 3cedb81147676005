/*
 * Builds pickers, in which the user chooses entries from a filtered tree over a SampleAccount. A
 * filter decides what the tree shows; when the selection is finished, a callback turns the chosen
 * items back into entries with entriesOf() and passes them on as ids, names or entries. Pickers
 * with discovery share one flag between the filter and the discover callback, and nearby computers
 * stay hidden until it is set. The group and machine pickers run over a temporary account that
 * holds just the choices, so their items must be resolved against that account and not the user's.
 */
#include "sample_host/partner_list/dialogs/SamplePickers.h"

#include "sample_host/support/Answers.h"

namespace ol::sample {

namespace {

using Kind = AccountEntry::Kind;
using Factory = OLPLSelectViewModelFactory;
using Filter = std::function<bool(const AccountEntry&)>;

// Adds an ending to the tree: the finished selection goes to the callback unchanged. What
// discovery does is left to a second callback, so the class needs to know nothing about the
// filter.
class SampleSelectViewModel : public SampleTreeViewModel<OLPLSelectViewModel> {
public:
    SampleSelectViewModel(std::shared_ptr<SampleAccount> account, TreeOptions options, Factory::ItemsCallback finished)
        : SampleTreeViewModel(std::move(account), std::move(options))
        , m_finished(std::move(finished))
    {
    }

    void discoverNearbyOrvalink() override { discover(); }
    void finishSelectionWithSelectedItems(const OLPLItems& items) override { m_finished(items); }

    // discovering() sets this together with isDiscoveryEnabled, right after construction. A picker
    // from selectViewModel() has neither.
    Callback<void()> discover;

private:
    const Factory::ItemsCallback m_finished;
};

TreeOptions partners(Filter includes)
{
    return {.includes = std::move(includes), .showsEmptyGroups = false, .groupsAreSelectable = false};
}

/// A picker that also shows the nearby computers, once it has been asked to look for them.
Factory::ViewModel discovering(std::shared_ptr<SampleAccount> account, const Filter& includes,
                               Factory::ItemsCallback finished)
{
    // The filter and the discover callback both hold this flag, and neither holds the view model,
    // so the picker does not keep itself alive through its own callbacks.
    const auto hasFound = std::make_shared<Observable<bool>>(false);
    const auto viewModel = std::make_shared<SampleSelectViewModel>(
        std::move(account), partners([includes, hasFound](const AccountEntry& entry) {
            // The flag alone decides about nearby computers. They never reach `includes`, so a
            // filter such as isOnlinePartner() need not mention them.
            return entry.kind == Kind::NearbyComputer ? hasFound->get() : includes(entry);
        }),
        std::move(finished));
    viewModel->isDiscoveryEnabled = true;
    viewModel->discover = [hasFound] { respond([hasFound] { hasFound->set(true); }); };
    return viewModel;
}

// Keeps the order of the items and drops those for which the account has no entry, so the result
// may be shorter than the selection, or empty.
QList<Entry> entriesOf(const SampleAccount& account, const OLPLItems& items)
{
    QList<Entry> entries;
    for (const auto& item : items) {
        if (Entry entry = account.entryOf(item))
            entries.append(std::move(entry));
    }
    return entries;
}

bool isContact(const AccountEntry& entry)
{
    return entry.kind == Kind::Contact;
}

bool isComputer(const AccountEntry& entry)
{
    return entry.kind == Kind::Computer;
}

bool isPartner(const AccountEntry& entry)
{
    return isContact(entry) || isComputer(entry);
}

bool isOnlinePartner(const AccountEntry& entry)
{
    return isPartner(entry) && entry.isOnline();
}

// Contacts are known by their account id, and everything else by its kestridID read as a number.
// toULongLong() gives 0 for text that is not a plain number, such as one with spaces in it.
quint64 numberOf(const AccountEntry& entry)
{
    return isContact(entry) ? entry.accountId : entry.kestridID().toULongLong();
}

// The filter runs first, so a number is worked out only for entries that it accepts. Only numbers
// are compared, which lets one list of exclusions cover contacts and computers alike.
Filter without(const Factory::Ids& excluded, Filter includes)
{
    return [excluded, includes = std::move(includes)](const AccountEntry& entry) {
        return includes(entry) && !excluded.contains(numberOf(entry));
    };
}

// Splits a selection into two lists for callers that want bare ids. Whatever is not a contact
// counts as a computer, including a nearby one that discovery brought up; the third list is always
// empty. An empty selection still calls the callback, with three empty lists.
Factory::ItemsCallback asIds(std::shared_ptr<SampleAccount> account, Factory::IdsCallback callback)
{
    return [account = std::move(account), callback = std::move(callback)](const OLPLItems& items) {
        Factory::Ids accountIds;
        Factory::Ids kestridIds;
        for (const Entry& entry : entriesOf(*account, items))
            (isContact(*entry) ? accountIds : kestridIds).append(numberOf(*entry));
        callback(accountIds, kestridIds, {});
    };
}

/// Picks one entry of a list that was made up for the purpose.
Factory::ViewModel pickOne(const std::shared_ptr<SampleAccount>& list, TreeOptions options,
                           Callback<void(const Entry&)> finished)
{
    options.allowsMultipleSelection = false;
    // The items belong to `list`, so they are looked up there. The capture also keeps that account
    // alive until the picker is done. If nothing was selected, `finished` is not called.
    auto viewModel = selectViewModel(list, std::move(options), [list, finished](const OLPLItems& items) {
        for (const Entry& entry : entriesOf(*list, items))
            finished(entry);
    });
    viewModel->filterType = OLPLFilterType::Flat;
    return viewModel;
}

// Replaces the nearby entry with a computer of the same name, kestridID and presence. The new
// entry gets an identifier of its own, so whatever refers to the old one does not follow. `nearby`
// can still be read after its removal because the caller's list holds it.
void adopt(SampleAccount& account, const Entry& nearby)
{
    account.remove(nearby);
    const Entry computer = account.add(Kind::Computer, nearby->name());
    computer->kestridID.set(nearby->kestridID());
    computer->presence.set(nearby->presence());
}

} // namespace

std::shared_ptr<OLPLSelectViewModel> selectViewModel(std::shared_ptr<SampleAccount> account, TreeOptions options,
                                                     Factory::ItemsCallback finished)
{
    return std::make_shared<SampleSelectViewModel>(std::move(account), std::move(options), std::move(finished));
}

std::shared_ptr<OLPLSelectViewModel> groupSelectViewModel(std::shared_ptr<SampleAccount> account,
                                                          Callback<void(const Entry&)> finished)
{
    // The picker shows copies of the groups, which have identifiers of their own, so the hash
    // leads from each copy back to the original. The copies are made once: a group that is added
    // or renamed while the picker is open does not show up in it.
    const auto choices = std::make_shared<SampleAccount>();
    QHash<OLPLItemIdentifier, Entry> groups;
    for (const Entry& group : account->entriesOfKind(Kind::Group)) {
        if (group->isEditable())
            groups.insert(choices->add(Kind::Group, group->name())->identifier, group);
    }
    return pickOne(choices, {}, [groups, finished](const Entry& choice) { finished(groups[choice->identifier]); });
}

std::shared_ptr<OLPLSelectViewModel> machineSelectViewModel(const Entry& contact, Callback<void(const Entry&)> finished)
{
    const auto machines = std::make_shared<SampleAccount>();
    // The remainder is taken before the doubling, so each contact gets an even number and the odd
    // one after it. Account 7301 gives 610,414,602 for the desktop and 610,414,603 for the laptop.
    // The highest possible number is 610,599,999, so there are always nine digits. Account ids
    // that differ by a multiple of 100,000 share a pair.
    quint64 identifier = 610'400'000 + contact->accountId % 100'000 * 2;
    for (const QString& kind : {u"desktop"_s, u"laptop"_s}) {
        const Entry machine =
            machines->add(Kind::Computer, u"%1’s %2"_s.arg(contact->name().section(u' ', 0, 0), kind));
        machine->kestridID.set(QString::number(identifier++));
        machine->presence.set(OLPLItemIndicatorType::Online);
    }
    return pickOne(machines, {.showsGroups = false}, std::move(finished));
}

OLPLSelectViewModelFactory selectViewModelFactory(const std::shared_ptr<SampleAccount>& account)
{
    // Serves both access lists. The callback runs once for each chosen partner, so it has to add
    // to a list and not replace it.
    const auto accessList = [account](const Factory::EntryCallback& callback) {
        return selectViewModel(account, partners(isPartner), [account, callback](const OLPLItems& items) {
            for (const Entry& entry : entriesOf(*account, items))
                callback(entry->name(), numberOf(*entry));
        });
    };

    return {
        .newInviteToAudioVideoCallViewModelWithSelectCallback =
            [account](const Factory::IdsCallback& callback) {
                return selectViewModel(account, partners(isContact), asIds(account, callback));
            },
        .newInviteToChatSelectViewModelWithExcludedIds =
            [account](const Factory::Ids& excluded, const Factory::IdsCallback& callback) {
                return selectViewModel(account, partners(without(excluded, isPartner)), asIds(account, callback));
            },
        .newInviteToMeetingViewModelWithSelectCallback =
            [account](const Factory::IdsCallback& callback) {
                // Meetings, remote control and file transfers offer only partners who are online,
                // while calls, chats and the access lists also offer those who are offline.
                return discovering(account, isOnlinePartner, asIds(account, callback));
            },
        .newInviteToRemoteControlSelectViewModelWithExcludedIds =
            [account](const Factory::Ids& excluded, const Factory::ItemsCallback& callback) {
                return selectViewModel(account, partners(without(excluded, isOnlinePartner)), callback);
            },
        .newSendFileViewModelWithSelectCallback =
            [account](const Factory::ItemsCallback& callback) {
                return discovering(account, isOnlinePartner, callback);
            },
        .newRemoteAccessViewModelWithSelectCallback =
            [account](const Factory::ItemsCallback& callback) {
                // Remote access opens one computer at a time, so this is the only picker here over
                // the user's own account that turns multiple selection off.
                TreeOptions options = partners(isComputer);
                options.allowsMultipleSelection = false;
                return selectViewModel(account, options, callback);
            },
        .newAddToWhiteListViewModelWithSelectCallback = accessList,
        .newAddToBlackListViewModelWithSelectCallback = accessList,
    };
}

OLPLDiscoveryViewModelFactory discoveryViewModelFactory(std::shared_ptr<SampleAccount> account)
{
    return {[account = std::move(account)] {
        auto viewModel = std::make_shared<OLPLDiscoveryViewModel>();
        // The filter accepts nothing, so the tree starts empty and shows nearby computers alone
        // once discovery has set the flag.
        viewModel->selectTreeViewModel = discovering(
            account, [](const AccountEntry&) { return false; },
            [account](const OLPLItems& items) {
                // entriesOf() has collected its own list before the first adopt() call, so the
                // loop is not disturbed when entries are removed from the account and added to it.
                for (const Entry& nearby : entriesOf(*account, items))
                    adopt(*account, nearby);
            });
        return viewModel;
    }};
}

} // namespace ol::sample
