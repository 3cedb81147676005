/*
 * Answers what an outline asks about its items, using a `SampleAccount` as the data behind it:
 * which menu commands apply, what may be moved or sent where, and what happens when a command is
 * chosen. The factories at the end each capture the account and make a new view model per call. A
 * view model maps an item to its account entry, decides from the entry's kind and state, and makes
 * its changes through `respond`, reporting back by a completion. Commands that reach out to a
 * partner all pass through `request`.
 */
#include "sample_host/partner_list/outline/SamplePartnerList.h"

#include "sample_host/partner_list/account/SampleTree.h"
#include "sample_host/partner_list/dialogs/SampleProperties.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/SampleComputer.h"

#include <QFileInfo>

#include <algorithm>

namespace ol::sample {
namespace {

using Account = std::shared_ptr<SampleAccount>;
using Action = SampleAccount::Action;
using Completion = OLPLItemContextMenuViewModel::Completion;
using Kind = AccountEntry::Kind;

// Captures copies of everything, so the answer does not depend on the caller's references staying
// valid. The account's result is turned round for the completion: success becomes `nullopt`,
// failure becomes the error itself.
void request(const Account& account, Action action, const Entry& entry, const Completion& completion,
             const QStringList& paths = {})
{
    respond([=] {
        const Result<> result = account->request(action, entry, paths);
        completion(result ? std::nullopt : std::optional(result.error()));
    });
}

// Which commands are hidden is worked out once, in the constructor. A later change of the entry,
// such as going offline, shows only in a menu that is made afterwards.
class ContextMenu : public OLPLItemContextMenuViewModel {
public:
    ContextMenu(Account account, Entry entry)
        : m_account(std::move(account))
        , m_entry(std::move(entry))
    {
        const Kind kind = m_entry->kind;
        const bool isComputer = kind == Kind::Computer || kind == Kind::NearbyComputer;
        const bool isPartner = isComputer || kind == Kind::Contact;
        // False for groups, service cases and invitations whatever their presence, because they
        // are not partners.
        const bool isReachable = isPartner && m_entry->isOnline();

        remoteControlHidden.set(!isPartner);
        // Quick access needs a way in besides being online: a stored password or an assignment to
        // the account. An online computer with no password and no assignment therefore has it
        // hidden, while plain remote control stays visible.
        remoteControlQuickAccessHidden.set(!isReachable
                                           || (m_entry->password().isEmpty() && !m_entry->isAssignedToAccount()));
        remoteSupportHidden.set(kind != Kind::ServiceCase);
        presentationHidden.set(!isReachable);
        // Of the reachable partners only contacts are left, as both kinds of computer are ruled
        // out.
        videoCallHidden.set(!isReachable || isComputer);
        chatHidden.set(!isPartner && kind != Kind::ServiceCase);
        fileTransferHidden.set(!isReachable);
        sendFileHidden.set(!isReachable);
        // An invitation can be deleted even if it is not editable.
        deleteHidden.set(!m_entry->isEditable() && kind != Kind::ContactInvitation);
        propertiesHidden.set(kind != Kind::Computer && kind != Kind::Contact && kind != Kind::Group);
        // The qualification is needed because the inherited member of the same name hides the free
        // function.
        propertiesViewModelFactory = sample::propertiesViewModelFactory(m_account, m_entry);
    }

    void initiateRemoteControlWithCompletion(Completion done, std::shared_ptr<Object>) override
    {
        start(Action::RemoteControl, done);
    }

    // Asks for the same action as plain remote control; the two commands differ only in when they
    // are hidden.
    void initiateRemoteControlQuickAccessWithCompletion(Completion done, std::shared_ptr<Object>) override
    {
        start(Action::RemoteControl, done);
    }

    void initiateRemoteSupportWithCompletion(Completion done) override { start(Action::RemoteSupport, done); }
    void initiatePresentationWithCompletion(Completion done) override { start(Action::Presentation, done); }
    void initiateVideoCallWithCompletion(Completion done) override { start(Action::VideoCall, done); }
    void initiateChatWithCompletion(Completion done) override { start(Action::Chat, done); }
    void initiateFileTransferWithCompletion(Completion done) override { start(Action::FileTransfer, done); }

    void initiateSendFileWithFileURLs(const QList<QUrl>& files, Completion done) override
    {
        request(m_account, Action::SendFiles, m_entry, done, pathsOf(files));
    }

    // The question is answered before anything is changed. If the user declines, the entry stays
    // and `done` is not called.
    void deleteItemWithCompletion(Completion done, ConfirmDelete confirmDelete) override
    {
        const QString question = m_entry->kind == Kind::Group ? u"Delete the group %1 and everything in it?"_s
                                                              : u"Delete %1 from your partner list?"_s;
        if (!confirmDelete(question.arg(m_entry->name()), u"Delete"_s))
            return;
        // Captures the account and the entry instead of `this`, so the removal does not need the
        // menu to be alive still.
        respond([account = m_account, entry = m_entry, done] {
            account->remove(entry);
            done(std::nullopt);
        });
    }

private:
    void start(Action action, const Completion& done) const { request(m_account, action, m_entry, done); }

    Account m_account;
    Entry m_entry;
};

// Opens its forms and windows through `delegate`, which it holds weakly. If the delegate has gone,
// the commands do nothing.
class TreeMenu : public OLPLTreeMenuViewModel {
public:
    explicit TreeMenu(Account account)
        : m_account(std::move(account))
    {
    }

    // Checked again at each opening, since this computer may have been added or removed meanwhile.
    // The identifiers are compared as plain digits without grouping.
    void menuWillOpen() override
    {
        const auto isThisComputer = [](const Entry& entry) {
            return entry->kestridID() == QString::number(ownIdentifier);
        };
        addThisComputerHidden.set(std::ranges::any_of(m_account->entries(), isThisComputer));
    }

    // Only fills in a form and shows it; nothing is added to the account here.
    void addThisComputer() override
    {
        const auto form = newEntryViewModel(m_account, Kind::Computer);
        form->name.set(u"Mara's laptop"_outside);
        form->kestridID.set(ownIdentifierText());
        show(form);
    }

    void addRemoteComputerWithSelectedItem(const Group& group) override { add(Kind::Computer, group); }
    void addContactWithSelectedItem(const Group& group) override { add(Kind::Contact, group); }
    void addGroup() override { add(Kind::Group, nullptr); }

    // The target group is settled now, while the case itself is created only when the window
    // answers with a type. If there is no delegate, neither `selectItem` nor `done` is called.
    void createServiceCaseWithSelectedItem(const Group& group, Callback<void(const OLPLItemIdentifier&)> selectItem,
                                           Completion done) override
    {
        const auto create = [account = m_account, target = editableGroup(group), selectItem,
                             done](OLPListServiceCaseTypes type) {
            const Entry serviceCase = account->add(Kind::ServiceCase, u"New service case"_s, target);
            serviceCase->isVantorCase = type == OLPListServiceCaseTypes::Vantor;
            // Comes after `add`, because the identifier to select belongs to the new entry.
            selectItem(serviceCase->identifier);
            done(std::nullopt);
        };
        if (const auto windows = delegate.lock())
            windows->showServiceCaseWindowWithCompletion(answeredOnce(create));
    }

private:
    // Gives null if the group has no entry or may not be edited. The new item is then created
    // without a target group instead of being refused.
    Entry editableGroup(const Group& group) const
    {
        const Entry entry = m_account->entryOf(group);
        return entry && entry->isEditable() ? entry : nullptr;
    }

    void add(Kind kind, const Group& group) const { show(newEntryViewModel(m_account, kind, editableGroup(group))); }

    void show(const std::shared_ptr<OLPLPropertiesViewModel>& form) const
    {
        if (const auto windows = delegate.lock())
            windows->showAddItemWindowWithViewModel(form);
    }

    Account m_account;
};

// `m_tree` serves only to turn identifiers back into items; the moves themselves are made on the
// account.
class MoveToGroup : public OLPLMoveToGroupViewModel {
public:
    explicit MoveToGroup(const Account& account)
        : m_account(account)
        , m_tree(account)
    {
    }

    // Only what already lies in a group can be moved, so entries without one stay where they are.
    bool canItemBeMoved(const Item& item) override
    {
        const Entry entry = m_account->entryOf(item);
        return entry && entry->group();
    }

    std::optional<OLPLItemIdentifier> identifierForItem(const Item& item) override { return item->selectionIdentifer; }
    std::optional<QString> textForItem(const Item& item) override { return item->displayName(); }

    // The account is asked first, so an identifier that it does not know gives null without
    // reaching the tree.
    Item item(const OLPLItemIdentifier& identifier) override
    {
        return m_account->entry(identifier) ? m_tree.itemWithIdentifier(identifier) : nullptr;
    }

    // The target must be an editable group other than the present one. An entry in group A can go
    // to an editable group B, but dropping it on A again is refused.
    bool canMoveItemToGroup(const Item& item, const Item& targetItem) override
    {
        const Entry entry = m_account->entryOf(item);
        const Entry group = m_account->entryOf(targetItem);
        return entry && group && group->kind == Kind::Group && group->isEditable() && entry->group() != group;
    }

    // Each item is moved on its own, and a failure does not stop the rest: if the second of three
    // is refused, the other two are moved and the list holds one error. The handler is called
    // once, with an empty list if all went well.
    void moveItemsToGroup(const OLPLItems& items, const Item& targetItem,
                          Callback<void(const QList<Error>&)> completionHandler) override
    {
        respond([=, account = m_account] {
            QList<Error> errors;
            for (const Item& moved : items) {
                if (const Result<> result = account->move(account->entryOf(moved), account->entryOf(targetItem));
                    !result)
                    errors.append(result.error());
            }
            completionHandler(errors);
        });
    }

private:
    Account m_account;
    SampleTreeViewModel<> m_tree;
};

class SendFile : public OLPLSendFileViewModel {
public:
    explicit SendFile(Account account)
        : m_account(std::move(account))
    {
    }

    // Narrower than the context menu, which also offers sending to nearby computers that are
    // online.
    bool canSendFileToTarget(const Item& target) override
    {
        const Entry entry = m_account->entryOf(target);
        return entry && entry->isOnline() && (entry->kind == Kind::Computer || entry->kind == Kind::Contact);
    }

    Result<> isSendFileAllowedAndReturnError() override { return {}; }

    // One folder or missing path is enough to reject the whole list, as `isFile` is false for
    // both. An empty list passes, because `all_of` is true for it.
    Result<> isListOfFilesValid(const QStringList& paths) override
    {
        if (std::ranges::all_of(paths, [](const QString& path) { return QFileInfo(path).isFile(); }))
            return {};
        return tl::unexpected(Error{.errorDescription = u"Only files can be sent"_outside,
                                    .recoverySuggestion = u"To send a folder, start a file transfer."_outside});
    }

    // A target without an entry is ignored, and the completion is not called.
    void sendFileToTarget(const Item& target, const QStringList& paths, Completion completionHandler) override
    {
        if (const Entry entry = m_account->entryOf(target))
            request(m_account, Action::SendFiles, entry, completionHandler, paths);
    }

private:
    Account m_account;
};

} // namespace

// Gives a null view model for an item that stands for no entry.
OLPLItemContextMenuViewModelFactory itemContextMenuViewModelFactory(Account account)
{
    return {[account = std::move(account)](const std::shared_ptr<OLPLItemViewModel>& item) {
        const Entry entry = account->entryOf(item);
        return entry ? std::make_shared<ContextMenu>(account, entry) : nullptr;
    }};
}

OLPLTreeMenuViewModelFactory treeMenuViewModelFactory(Account account)
{
    return {[account = std::move(account)] { return std::make_shared<TreeMenu>(account); }};
}

OLPLMoveToGroupViewModelFactory moveToGroupViewModelFactory(Account account)
{
    return {[account = std::move(account)] { return std::make_shared<MoveToGroup>(account); }};
}

OLPLSendFileViewModelFactory sendFileViewModelFactory(Account account)
{
    return {[account = std::move(account)] { return std::make_shared<SendFile>(account); }};
}

} // namespace ol::sample
