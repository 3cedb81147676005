/*
 * Feeds four notification lists: service cases that mirror the account, and contact requests,
 * shared groups and suggestions that are made up here. The constructor creates the lists, and
 * didConstruct() then follows the account, makes the offers and keeps the total count. Each row is
 * an Item whose callbacks carry its behaviour. Accepting an offer removes its row and adds an
 * entry to the account, while changes to service cases come back through followAccount(), which
 * finds their rows in m_serviceCaseItems.
 */
#include "sample_host/partner_list/notifications/SampleNotificationCenterViewModel.h"

#include "sample_host/partner_list/detail/SampleItemDetails.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

using IconType = OLPLNotificationCenterIconType;
using Kind = AccountEntry::Kind;

std::shared_ptr<OLPLNotificationCenterListViewModel> newList(const QString& title)
{
    auto list = std::make_shared<OLPLNotificationCenterListViewModel>();
    list->title = title;
    return list;
}

// A case that nobody has been assigned to counts as assigned to someone else, since only the
// user's own name makes it theirs.
IconType iconOf(const AccountEntry& serviceCase)
{
    const bool isMine = serviceCase.assignee() == SampleAccount::userName;
    if (serviceCase.isOnline())
        return isMine ? IconType::ServiceCaseOnlineAssignedToMe : IconType::ServiceCaseOnlineAssignedToOther;
    return isMine ? IconType::ServiceCaseOfflineAssignedToMe : IconType::ServiceCaseOfflineAssignedToOther;
}

} // namespace

// Forwards what the user does with a row to callbacks, so one class serves cases and offers alike.
// Whoever makes an Item sets its callbacks before adding it to a list.
class SampleNotificationCenterViewModel::Item final : public Object, public OLPartnerListNotificationCenterItem {
public:
    void performAction(QObject*) override { clicked(); }
    void performButtonAction(QObject*) override { buttonClicked(); }
    void performRightClickAction(QObject* sender) override { rightClicked(sender); }

    // The row asks for its picture and receives it through the delegate; without a row nothing
    // happens.
    void loadInitialAccountPicture() override
    {
        if (const auto row = delegate.lock())
            row->updateAccountPictureWithAccountId(accountId, std::nullopt);
    }

    quint64 accountId = 0;
    Callback<void()> clicked;
    Callback<void()> buttonClicked;
    Callback<void(QObject*)> rightClicked;
};

SampleNotificationCenterViewModel::SampleNotificationCenterViewModel(std::shared_ptr<SampleAccount> account)
    : m_account(std::move(account))
{
    serviceCaseViewModel = newList(u"Service cases"_s);
    contactRequestViewModel = newList(u"Contact requests"_s);
    sharedGroupRequestViewModel = newList(u"Shared groups"_s);
    contactSuggestionViewModel = newList(u"People you may know"_s);
}

void SampleNotificationCenterViewModel::didConstruct()
{
    observeList(this, m_account->entries, &SampleNotificationCenterViewModel::followAccount);

    const auto request = offer(*contactRequestViewModel, Kind::Contact, u"Lena Fischer"_outside,
                               u"Would like to add you as a contact"_s);
    request->iconType.set(IconType::ContactRequest);
    request->time.set(u"09:12"_s);
    request->accountId = 7301;

    const auto share = offer(*sharedGroupRequestViewModel, Kind::Group, u"Warehouse"_outside,
                             u"Tomas Lind shares this group with you"_s);
    share->iconType.set(IconType::SharedGroup);
    share->time.set(u"Yesterday"_s);

    const auto suggestion =
        offer(*contactSuggestionViewModel, Kind::Contact, u"Ravi Menon"_outside, u"Also works at Fernwood Labs"_s);
    suggestion->iconType.set(IconType::ContactSuggestion);
    suggestion->nibName = OLPLNotificationCenterRow::Suggestion;

    // The sum is worked out again when one of the three lists changes. Suggestions are left out
    // because they are not waiting for an answer: with an empty account the count starts at 0 + 1
    // + 1 = 2, although three rows are shown.
    observe(
        this,
        [this] {
            return serviceCaseViewModel->notifications.size() + contactRequestViewModel->notifications.size()
                   + sharedGroupRequestViewModel->notifications.size();
        },
        [this](qsizetype count) { notificationCount.set(uint(count)); });
}

// Removals come first, so an entry that is in both parts of a change loses its old row before it
// gets a new one. The other order would take the new row away again.
void SampleNotificationCenterViewModel::followAccount(const ListChange<Entry>& change)
{
    for (const Entry& entry : change.removed) {
        // Removed entries need no test of their kind: take() gives null for those that never had a
        // row.
        if (const auto item = m_serviceCaseItems.take(entry->identifier))
            serviceCaseViewModel->notifications.removeOne(item);
    }
    for (const Entry& entry : change.inserted) {
        if (entry->kind == Kind::ServiceCase)
            serviceCaseViewModel->notifications.append(m_serviceCaseItems[entry->identifier] =
                                                           newServiceCaseItem(entry));
    }
}

// The observers belong to the item and capture it as a plain pointer, since a shared one would let
// the item keep itself alive. The click callbacks hold the view model weakly, because it owns the
// list that holds the item.
auto SampleNotificationCenterViewModel::newServiceCaseItem(const Entry& serviceCase) -> std::shared_ptr<Item>
{
    auto item = make<Item>();
    item->nibName = OLPLNotificationCenterRow::ServiceCase;
    observe(item.get(), serviceCase->name, [item = item.get()](const QString& name) { item->title.set(name); });
    observe(item.get(), serviceCase->description, [item = item.get()](const QString& description) {
        item->text.set(description);
        item->tooltip.set(description);
    });
    observe(
        item.get(), [serviceCase] { return iconOf(*serviceCase); },
        [item = item.get(), serviceCase](IconType type) {
            // The button has no observer of its own. Going online or offline always changes the
            // icon type, so this runs for that as well.
            item->iconType.set(type);
            item->showButton.set(serviceCase->isOnline());
        });

    item->clicked = weakCallback(this, [this, serviceCase] {
        if (const auto page = serviceCaseViewModel->delegate.lock())
            page->selectNotificationItemWithIdentifier(serviceCase->identifier);
    });
    item->rightClicked = weakCallback(this, [this, serviceCase](QObject* sender) {
        if (const auto page = serviceCaseViewModel->delegate.lock())
            page->showPopoverWithViewModel(itemDataSource(m_account, {serviceCase}), sender);
    });
    // The request is made whether or not a page is attached; the page is needed only to show an
    // error.
    item->buttonClicked = weakCallback(this, [this, serviceCase] {
        const Result<> result = m_account->request(SampleAccount::Action::RemoteControl, serviceCase);
        if (const auto page = serviceCaseViewModel->delegate.lock(); page && !result)
            page->handleActionWithError(result.error());
    });
    return item;
}

auto SampleNotificationCenterViewModel::offer(OLPLNotificationCenterListViewModel& list, Kind kind, const QString& name,
                                              const QString& text) -> std::shared_ptr<Item>
{
    auto item = make<Item>();
    item->title.set(name);
    item->text.set(text);
    item->tooltip.set(u"Right-click to dismiss"_s);
    item->showButton.set(true);

    // Tells whether the row was still in the list. The item is held weakly because its own
    // callbacks store this function, and a shared pointer would form a cycle. The reference to the
    // list stays valid because the view model owns the list, and the callbacks do nothing once the
    // view model is gone.
    const auto dismiss = [&list, weakItem = std::weak_ptr(item)] {
        return list.notifications.removeOne(weakItem.lock());
    };
    item->rightClicked = weakCallback(this, [dismiss](QObject*) { dismiss(); });
    // The row is removed inside the response, not at the click. If it was dismissed in between, or
    // the button was clicked twice, dismiss() returns false and nothing is added, so one offer
    // yields at most one entry.
    item->buttonClicked = weakCallback(this, [this, dismiss, kind, name] {
        respond(this, [this, dismiss, kind, name] {
            if (dismiss())
                m_account->add(kind, name);
        });
    });
    list.notifications.append(item);
    return item;
}

} // namespace ol::sample
