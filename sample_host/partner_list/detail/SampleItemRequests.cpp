#include "sample_host/partner_list/detail/SampleItemRequests.h"

#include "core_ui/desktop/Timer.h"
#include "foundation/Strings.h"
#include "sample_host/partner_list/dialogs/SampleAssignments.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

using namespace std::chrono_literals;
using Action = SampleAccount::Action;
using Kind = AccountEntry::Kind;
using TableAction = OLPartnerListPopoverTableAction;

class SampleConnectionState : public OLPLConnectionStateViewModel {
public:
    SampleConnectionState()
    {
        titleType.set(OLToastTitleType::Connecting);
        messageType.set(OLToastMessageType::Authenticating);
        imageType.set(OLToastImageType::Connection);
        colorType.set(OLToastColorType::Yellow);
        hide.set(true);
    }

    void close() override { hide.set(true); }
};

/// Does `work` on a later turn, whether or not the pane that asked is still there.
void answerLater(std::function<Result<>()> work, OLPLRequestCompletion completion)
{
    respond([work = std::move(work), completion = std::move(completion)] {
        const Result<> result = work();
        completion(result ? std::nullopt : std::optional(result.error()));
    });
}

template <typename T>
void setLater(const Entry& entry, Observable<T> AccountEntry::*field, T value, OLPLRequestCompletion completion)
{
    answerLater(
        [entry, field, value] {
            (*entry.*field).set(value);
            return Result<>();
        },
        std::move(completion));
}

} // namespace

SampleConnectionDataSource::SampleConnectionDataSource(std::shared_ptr<SampleAccount> account, QList<Entry> entries)
    : connectionState(std::make_shared<SampleConnectionState>())
    , m_account(std::move(account))
    , m_entries(std::move(entries))
    , m_entry(m_entries.first())
{
}

void SampleConnectionDataSource::didConstruct()
{
    if (m_entries.size() > 1) {
        isEmpty = true;
        validSelectedItemsCount.set(int(movableEntries().size()));
        if (validSelectedItemsCount() > 0) {
            tableActions.set({{.kind = TableAction::Kind::MoveItems,
                               .title = u"Move to a group"_s,
                               .subtitle = u"Up to ten items at a time"_s}});
        }
        return;
    }

    observe(this, &SampleConnectionDataSource::actionsForEntry,
            [this](const QList<TableAction>& actions) { tableActions.set(actions); });

    using State = OLPartnerListPopoverButtonState;
    const auto offer = [this](Observable<State>& button, std::function<bool(const AccountEntry&)> applies) {
        observe(
            this, [this, applies] { return applies(*m_entry); },
            [&button](bool offered) { button.set(offered ? State::Enabled : State::Hidden); });
    };
    if (m_entry->kind == Kind::ServiceCase) {
        offer(assignServiceCaseToMeButton,
              [](const auto& entry) { return entry.assignee() != SampleAccount::userName; });
        return;
    }
    chatButton.set(State::Enabled);
    offer(filetransferButton, &AccountEntry::isOnline);
    offer(sendFileButton, &AccountEntry::isOnline);
    offer(wakeOnLANButton, [](const auto& entry) { return entry.kind == Kind::Computer && !entry.isOnline(); });
}

QList<TableAction> SampleConnectionDataSource::actionsForEntry() const
{
    using Image = TableAction::ImageType;
    using enum TableAction::Kind;

    if (!m_entry->isOnline())
        return {};
    if (m_entry->kind == Kind::ServiceCase)
        return {{RemoteSupport, Image::RemoteControl, u"Start the session"_s, u"Your customer is waiting"_s}};

    QList<TableAction> actions;
    if (m_entry->isAssignedToAccount() || !m_entry->password().isEmpty()) {
        actions.append({RemoteControlQuickAccess, Image::RemoteControlWithPassword, u"Remote control"_s,
                        m_entry->isAssignedToAccount() ? u"Through your account"_s : u"With the saved password"_s});
    }
    actions.append({RemoteControl, Image::RemoteControl, u"Remote control"_s, u"Ask the partner to accept"_s});
    if (m_entry->isAssignedToAccount()) {
        actions.append({RemoteControlWinAuth, Image::RemoteControlWithPassword, u"Remote control"_s,
                        u"With a user name of that computer"_s});
    }
    actions.append({Presentation, Image::Meeting, u"Presentation"_s, u"Show your own screen"_s});
    if (m_entry->kind == Kind::Contact)
        actions.append({VideoCall, Image::VideoCall, u"Video call"_s, u"Talk face to face"_s});
    return actions;
}

QList<Entry> SampleConnectionDataSource::movableEntries() const
{
    QList<Entry> entries = m_entries;
    entries.removeIf([](const Entry& entry) { return entry->kind == Kind::Group || !entry->isEditable(); });
    return entries;
}

void SampleConnectionDataSource::connectTo(const Entry& partner, Action action, const OLPLRequestCompletion& completion)
{
    if (action != Action::Chat) {
        connectionState->hide.set(false);
        dispatchAfter(this, 2s, [this] { connectionState->close(); });
    }
    answerLater([account = m_account, action, partner] { return account->request(action, partner); }, completion);
}

void SampleConnectionDataSource::remoteControlQuickAccessAction(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::RemoteControl, completion);
}

void SampleConnectionDataSource::remoteControlAction(OLPLRequestCompletion completion)
{
    if (m_entry->kind != Kind::Contact) {
        connectTo(m_entry, Action::RemoteControl, completion);
    } else if (const auto picker = delegate.lock()) {
        const auto picked = [self = sharedFrom(this), completion](const Entry& computer) {
            self->connectTo(computer, Action::RemoteControl, completion);
        };
        picker->selectMachineWithSelectViewModel(machineSelectViewModel(m_entry, picked), m_entry->name());
    }
}

void SampleConnectionDataSource::remoteControlWinAuthAction(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::RemoteControl, completion);
}

void SampleConnectionDataSource::remoteSupportAction(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::RemoteSupport, completion);
}

void SampleConnectionDataSource::presentationAction(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::Presentation, completion);
}

void SampleConnectionDataSource::videoCallAction(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::VideoCall, completion);
}

void SampleConnectionDataSource::requestMoveItems(
    Callback<void(const std::shared_ptr<OLPLSelectViewModel>&)> selectGroup, OLPLRequestCompletion completion)
{
    const auto moveTo = [account = m_account, entries = movableEntries(), completion](const Entry& group) {
        answerLater(
            [=] {
                Result<> result;
                for (const Entry& entry : entries)
                    result = result.and_then([&] { return account->move(entry, group); });
                return result;
            },
            completion);
    };
    selectGroup(groupSelectViewModel(m_account, moveTo));
}

void SampleConnectionDataSource::requestChat(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::Chat, completion);
}

void SampleConnectionDataSource::requestFiletransfer(OLPLRequestCompletion completion)
{
    connectTo(m_entry, Action::FileTransfer, completion);
}

void SampleConnectionDataSource::requestSendFile(const QList<QUrl>& files, OLPLRequestCompletion completion)
{
    answerLater([account = m_account, partner = m_entry,
                 files] { return account->request(Action::SendFiles, partner, pathsOf(files)); },
                completion);
}

void SampleConnectionDataSource::requestWakeOnLAN(OLPLRequestCompletion completion)
{
    setLater(m_entry, &AccountEntry::presence, OLPLItemIndicatorType::Online, completion);
}

void SampleConnectionDataSource::requestAssignServiceCaseToMe(OLPLRequestCompletion completion)
{
    setLater(m_entry, &AccountEntry::assignee, SampleAccount::userName, completion);
}

SampleMenuDataSource::SampleMenuDataSource(std::shared_ptr<SampleAccount> account, Entry entry,
                                           Callback<void()> editSelectedItem)
    : m_account(std::move(account))
    , m_entry(std::move(entry))
    , m_editSelectedItem(std::move(editSelectedItem))
{
    observe(
        &m_context, [this] { return std::pair(m_entry->isEditable(), m_entry->isAssignedToAccount()); },
        [this] { updateItems(); });
}

void SampleMenuDataSource::updateItems()
{
    const bool isEditable = m_entry->isEditable();
    const auto offer = [](MenuItem& item, const QString& title, bool enabled) {
        item.set(OLPartnerListPopoverMenuItem{title, enabled});
    };

    switch (m_entry->kind) {
    case Kind::Computer:
        offer(assignToAccountMenuItem, u"Assign to my account"_s, isEditable && !m_entry->isAssignedToAccount());
        [[fallthrough]];
    case Kind::Contact:
        offer(deleteItemMenuItem, u"Delete"_s, isEditable);
        offer(shareItemToGroupsMenuItem, u"Share its group"_s, isEditable);
        offer(showPropertiesMenuItem, u"Properties"_s, true);
        break;
    case Kind::ServiceCase:
        offer(closeServiceCaseMenuItem, u"Close case"_s, isEditable);
        offer(inviteToServiceCaseMenuItem, u"Invite the customer"_s, true);
        offer(assignServiceCaseMenuItem, u"Assign to someone else"_s, isEditable);
        break;
    case Kind::Group:
        offer(showPropertiesMenuItem, u"Properties"_s, true);
        if (!isEditable)
            break;
        offer(addComputerMenuItem, u"Add a computer"_s, true);
        offer(addContactMenuItem, u"Add a contact"_s, true);
        offer(addServiceCaseMenuItem, u"Add a service case"_s, true);
        offer(deleteItemMenuItem, u"Delete"_s, true);
        offer(shareGroupMenuItem, u"Share"_s, true);
        if (m_editSelectedItem)
            offer(renameItemMenuItem, u"Rename"_s, true);
        break;
    case Kind::ContactInvitation:
        offer(revokeContactInvitationMenuItem, u"Withdraw the invitation"_s, true);
        break;
    case Kind::NearbyComputer:
        break;
    }
}

void SampleMenuDataSource::remove(const OLPLRequestCompletion& completion)
{
    answerLater(
        [account = m_account, entry = m_entry] {
            account->remove(entry);
            return Result<>();
        },
        completion);
}

void SampleMenuDataSource::requestAssignDeviceToAccount(ShowDialog<OLPartnerListAssignRemoteComputerDataSource> show,
                                                        OLPLRequestCompletion completion)
{
    show(assignRemoteComputerDataSource(m_entry));
    completion(std::nullopt);
}

void SampleMenuDataSource::requestDeleteItemWithConfirmationCallback(ConfirmDelete confirm,
                                                                     OLPLRequestCompletion completion)
{
    const QString question = m_entry->kind == Kind::Group ? u"Delete %1 and everything in it?"_s : u"Delete %1?"_s;
    if (confirm(u"Delete"_s, question.arg(m_entry->name())))
        remove(completion);
}

void SampleMenuDataSource::requestShareItemToGroup(ShowDialog<OLPartnerListShareDataSource> show)
{
    show(shareDataSource(m_account, m_entry->group()));
}

void SampleMenuDataSource::requestShowProperties(ShowDialog<OLPLPropertiesViewModel> show)
{
    show(propertiesViewModel(m_account, m_entry));
}

void SampleMenuDataSource::requestCloseServiceCase(ConfirmClose confirm, OLPLRequestCompletion completion)
{
    if (confirm(m_entry->name()))
        remove(completion);
}

void SampleMenuDataSource::requestInviteToServiceCase(Invite invite, OLPLRequestCompletion completion)
{
    invite(m_entry->serviceCaseId, m_entry->email(),
           m_entry->isVantorCase ? OLPListServiceCaseTypes::Vantor : OLPListServiceCaseTypes::RemoteControl);
    completion(std::nullopt);
}

void SampleMenuDataSource::requestAssignServiceCase(ShowDialog<OLPLAssignServiceCaseViewModel> show)
{
    show(assignServiceCaseViewModel(m_account, m_entry));
}

void SampleMenuDataSource::requestAddComputer(ShowDialog<OLPLPropertiesViewModel> show)
{
    show(newEntryViewModel(m_account, Kind::Computer, m_entry));
}

void SampleMenuDataSource::requestAddContact(ShowDialog<OLPLPropertiesViewModel> show)
{
    show(newEntryViewModel(m_account, Kind::Contact, m_entry));
}

void SampleMenuDataSource::requestCreateServiceCase(ChooseServiceCaseType chooseType, SelectItem selectItem,
                                                    OLPLRequestCompletion completion)
{
    chooseType([account = m_account, group = m_entry, selectItem, completion](OLPListServiceCaseTypes type) {
        answerLater(
            [=]() -> Result<> {
                if (!account->entries().contains(group))
                    return tl::unexpected(
                        Error{u"The case was not created"_outside, u"Its group has been deleted."_outside});
                const Entry serviceCase = account->add(Kind::ServiceCase, u"New service case"_s, group);
                serviceCase->isVantorCase = type == OLPListServiceCaseTypes::Vantor;
                selectItem(serviceCase->identifier);
                return {};
            },
            completion);
    });
}

void SampleMenuDataSource::requestRenameSelectedItem()
{
    m_editSelectedItem();
}

void SampleMenuDataSource::requestShareGroup(ShowDialog<OLPartnerListShareDataSource> show)
{
    show(shareDataSource(m_account, m_entry));
}

void SampleMenuDataSource::requestRevokeContactInvitation(OLPLRequestCompletion completion)
{
    remove(completion);
}

} // namespace ol::sample
