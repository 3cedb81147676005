/*
 * Checks outgoing connections, sets them up after a delay and remembers the partners. `dial`
 * strips the spaces, asks `refusal`, and starts a timer whose callback records the partner and
 * reports success. One view model passes connection requests and aborts to the dialer, the other
 * lists, filters and resolves recent partners. The recent partners live in the dialer, so view
 * models that share it see the same list, while each has its own filter and selection.
 */
#include "sample_host/main_window_pages/remote_control/SampleDialer.h"

#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/SampleComputer.h"

#include <QRegularExpression>

#include <algorithm>

namespace ol::sample {

namespace {

using Item = OLMRURemoteControlItem;
using IconType = OLMRURemoteControlItemIconType;

QString withoutSpaces(const QString& text)
{
    // `simplified` first turns tabs and line breaks into plain spaces, so removing the plain space
    // takes out all white space: "731 204 668" becomes "731204668".
    return text.simplified().remove(u' ');
}

bool isIdentifier(const QString& text)
{
    // One digit from 1 to 9 and then 5 to 11 more, so 6 to 12 in all. "731204668" fits, while
    // "12345" is too short and "012345" starts with a zero.
    static const QRegularExpression pattern(uR"(^[1-9]\d{5,11}$)"_s);
    return pattern.match(text).hasMatch();
}

bool isAddress(const QString& text)
{
    // Looks at the shape alone, four groups of one to three digits with dots between them, and not
    // at the value of a group.
    static const QRegularExpression pattern(uR"(^\d{1,3}(\.\d{1,3}){3}$)"_s);
    return pattern.match(text).hasMatch();
}

QString connectionStringOf(const Item& item)
{
    return item.kestridId == 0 ? item.name : QString::number(item.kestridId);
}

class OutgoingViewModel : public Object, public OLMainWindowRCOutgoingViewModel {
public:
    explicit OutgoingViewModel(std::shared_ptr<SampleDialer> dialer)
        : m_dialer(std::move(dialer))
    {
    }

    void connectRemoteControlWithId(const QString& identifier, ErrorCompletion completion,
                                    OLConnectionInitiator initiator) override
    {
        m_dialer->dial(identifier, OLConnectionMode::RemoteControl, completion, initiator);
    }

    void connectFileTransferWithId(const QString& identifier, ErrorCompletion completion,
                                   OLConnectionInitiator initiator) override
    {
        m_dialer->dial(identifier, OLConnectionMode::FileTransfer, completion, initiator);
    }

    void abortOutgoingConnection() override { m_dialer->abort(); }

private:
    void didConstruct() override { m_dialer->drive(this, *this); }

    const std::shared_ptr<SampleDialer> m_dialer;
};

class RecentPartnersViewModel : public Object, public OLMRURemoteControlViewModel {
public:
    RecentPartnersViewModel(std::shared_ptr<SampleDialer> dialer, const QString& discoveryItemName)
        : m_dialer(std::move(dialer))
        , m_discoveryItem{.name = discoveryItemName, .iconType = IconType::Discovery, .discovery = true}
    {
    }

    void filterWithString(const QString& text) override
    {
        // Typing drops the selection, so `resolve` no longer prefers a partner that was picked
        // earlier.
        selectedItem.set(std::nullopt);
        displayString.set(text);
        m_filter.set(withoutSpaces(text));
    }

    void selectItem(const Item& item, const QString& itemText) override
    {
        // The discovery item stands for no partner, so picking it leaves the text and the
        // selection alone.
        if (item.discovery)
            return;
        displayString.set(itemText);
        selectedItem.set(item);
    }

    void deleteItem(const Item& item) override
    {
        QList<Item> items = m_dialer->recentPartners();
        items.removeAll(item);
        m_dialer->recentPartners.set(items);
    }

    void updateAddPartnerVisibility() override
    {
        const QString typed = withoutSpaces(displayString());
        const bool isNew =
            m_dialer->hasPartnerList() && isIdentifier(typed) && !m_dialer->computerWithIdentifier(typed);
        // The identifier is set before the visibility, so it is in place when the offer appears.
        // When there is nothing to offer it goes back to 0.
        addPartnerKestridId.set(isNew ? typed.toULongLong() : 0);
        addPartnerVisible.set(isNew);
    }

    void connectRemoteControlWithCallback(ConnectionStringCallback callback, const QString& text) override
    {
        callback(resolve(text));
    }

    void connectFileTransferWithCallback(ConnectionStringCallback callback, const QString& text) override
    {
        callback(resolve(text));
    }

private:
    void didConstruct() override
    {
        // The discovery item comes last, and only while there is a partner list. `matches` starts
        // from the recent partners alone, so the filtered list does not contain it.
        const auto allItems = [this] {
            return m_dialer->hasPartnerList() ? m_dialer->recentPartners() + QList{m_discoveryItem}
                                              : m_dialer->recentPartners();
        };
        observe(this, allItems, [this](const QList<Item>& items) { itemList.set(items); });
        observe(this, &RecentPartnersViewModel::matches, [this](const auto& items) { filteredItemList.set(items); });
        observeChanges(this, m_dialer->hasPartnerList, [this] { updateAddPartnerVisibility(); });
    }

    QList<Item> matches() const
    {
        QList<Item> items = m_dialer->recentPartners();
        // An item stays if its name contains the filter, or if its connection string starts with
        // it. For Ines Duarte with 846305129, "sdu" matches the name without its space and "8463"
        // matches the start of the number, but "3051" matches neither. An empty filter keeps every
        // item.
        items.removeIf([filter = m_filter()](const Item& item) {
            return !withoutSpaces(item.name).contains(filter, Qt::CaseInsensitive)
                   && !connectionStringOf(item).startsWith(filter);
        });
        return items;
    }

    QString resolve(const QString& text) const
    {
        // The selected item goes first, so it wins when two partners have the same name. Text that
        // matches no name is returned unchanged, for `dial` to judge.
        QList<Item> known = m_dialer->recentPartners();
        if (selectedItem())
            known.prepend(*selectedItem());
        const auto named = std::ranges::find_if(
            known, [&](const Item& item) { return item.name.compare(text.trimmed(), Qt::CaseInsensitive) == 0; });
        return named == known.end() ? text : connectionStringOf(*named);
    }

    const std::shared_ptr<SampleDialer> m_dialer;
    const Item m_discoveryItem;
    Observable<QString> m_filter;
};

} // namespace

SampleDialer::SampleDialer(std::shared_ptr<SampleAccount> account)
    : m_account(std::move(account))
{
    QList<Item> items;
    for (const QString& identifier : {u"731204668"_s, u"540872193"_s, u"915331502"_s, u"192.0.2.24"_s})
        items.append(itemFor(identifier));
    // Takes the second place, and only if the account has this contact. The four items added above
    // make index 1 valid.
    if (const Entry contact = m_account->entryNamed(u"Ines Duarte"_outside))
        items.insert(1, Item{contact->name(), 846'305'129, IconType::Contact, false, contact->accountId});
    recentPartners.set(items);
}

void SampleDialer::dial(const QString& typed, OLConnectionMode mode, ErrorCompletion completion,
                        OLConnectionInitiator initiator)
{
    const QString identifier = withoutSpaces(typed);
    // A refusal returns before the timer and the flag are touched, so a connection already being
    // set up carries on.
    if (const auto error = refusal(identifier)) {
        respond(this, [completion, error] { completion(error); });
        return;
    }

    willDial.post(initiator);
    m_isConnecting.set(true);
    // The flag is cleared and the partner remembered before anyone is told, so code that reacts to
    // `completion` or `didConnect` finds the dialer idle and the recent partners up to date.
    m_handshake.start(this, connectingTime, [this, identifier, mode, completion] {
        m_isConnecting.set(false);
        remember(identifier);
        completion(std::nullopt);
        didConnect.post(identifier, mode);
    });
}

void SampleDialer::abort()
{
    m_handshake.stop();
    // The timer's callback, which would have cleared the flag, no longer runs, so it is cleared
    // here.
    m_isConnecting.set(false);
}

void SampleDialer::drive(Object* owner, OutgoingConnectionViewModel& viewModel)
{
    // The lambdas hold the view model by reference, so it must live as long as the observers of
    // `owner`. The callers pass the same object as both.
    observe(owner, m_isConnecting, [&viewModel](bool is) { viewModel.connectingRemoteControl.set(is); });
    observe(owner, isOnline, [&viewModel](bool is) { viewModel.rcOutgoingConnectionControlsEnabled.set(is); });
}

Entry SampleDialer::computerWithIdentifier(const QString& identifier) const
{
    const QList<Entry> computers = m_account->entriesOfKind(AccountEntry::Kind::Computer);
    const auto found = std::ranges::find(computers, identifier, [](const Entry& entry) { return entry->kestridID(); });
    return found == computers.end() ? nullptr : *found;
}

OLMainWindowRCOutgoingViewModelFactory SampleDialer::outgoingViewModelFactory()
{
    // The factory shares ownership of the dialer and keeps it alive, which requires that a shared
    // pointer owns the dialer already.
    return {[self = sharedFrom(this)] { return make<OutgoingViewModel>(self); }};
}

OLMRURemoteControlViewModelFactory SampleDialer::recentPartnersViewModelFactory()
{
    return {[self = sharedFrom(this)](const QString& name) { return make<RecentPartnersViewModel>(self, name); }};
}

std::optional<Error> SampleDialer::refusal(const QString& identifier) const
{
    // The first reason that applies is the one reported. Empty text comes before the pattern
    // check, which it would fail too, to get a message of its own. The last check concerns only
    // the account's computers, so an unknown identifier or an address passes it.
    if (!isOnline())
        return Error{u"This computer is offline"_outside, u"Check your network, then try again."_outside};
    if (identifier.isEmpty())
        return Error{u"Whom do you want to connect to?"_outside,
                     u"Type your partner's identifier, or pick a recent partner."_outside};
    if (!isIdentifier(identifier) && !isAddress(identifier))
        return Error{u"That is not an identifier"_outside,
                     u"Ask your partner to read out the digits that Orvalink shows them."_outside};
    if (identifier == QString::number(ownIdentifier))
        return Error{u"That is this computer"_outside,
                     u"Type the identifier that your partner sees, not your own."_outside};
    if (const Entry computer = computerWithIdentifier(identifier); computer && !computer->isOnline())
        return Error{computer->name() + u" is offline"_s, u"Try again when it is back online."_outside};
    return std::nullopt;
}

Item SampleDialer::itemFor(const QString& identifier) const
{
    // A partner that is not among the account's computers is named by its identifier or address
    // and is shown as online.
    const Entry computer = computerWithIdentifier(identifier);
    return {.name = computer ? computer->name() : identifier,
            .kestridId = identifier.toULongLong(),
            .iconType = computer && !computer->isOnline() ? IconType::ComputerOffline : IconType::ComputerOnline};
}

void SampleDialer::remember(const QString& identifier)
{
    QList<Item> items = recentPartners();
    // Compares connection strings, so numbers and addresses are both found. A known item is moved
    // rather than made anew, which keeps its name and account: with the contact in second place,
    // dialling "915331502" moves index 3 to the front.
    const auto known = std::ranges::find(items, identifier, connectionStringOf);
    if (known == items.end())
        items.prepend(itemFor(identifier));
    else
        items.move(known - items.begin(), 0);
    recentPartners.set(items);
}

} // namespace ol::sample
