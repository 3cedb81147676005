/*
 * Puts together the view model factories behind the partner list page, with one shared account
 * behind most of them. The tree, the attribute grouping and the direct connection are defined
 * here, and the other factories come from helper functions. A double click arrives at the direct
 * connection, which looks up the entry, may ask for a machine, and then sends a request to the
 * account. The tree follows the sign-in state and the grouping follows the account's attributes,
 * both through observers set up in `didConstruct`.
 */
#include "sample_host/main_window_pages/partners/SamplePartnersPage.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Addresses.h"
#include "foundation/Object.h"
#include "foundation/Strings.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/account/SampleTree.h"
#include "sample_host/partner_list/detail/SampleItemDetails.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/outline/SamplePartnerList.h"
#include "sample_host/support/Answers.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"

namespace ol::sample {
namespace {

using Account = std::shared_ptr<SampleAccount>;

class MainTree final : public Object, public OLPLMainTreeViewModel {
public:
    MainTree(Account account, Reader<bool> isLoggedIn)
        : m_account(std::move(account))
        , m_isLoggedIn(std::move(isLoggedIn))
    {
    }

private:
    void didConstruct() override
    {
        // The tree is set before `loggedIn`, so whoever reacts to a sign-in finds the new tree in
        // place. Signing out drops the tree, and the next sign-in starts with a fresh one.
        observe(this, m_isLoggedIn, [this](bool isSignedIn) {
            treeViewModel.set(isSignedIn ? std::make_shared<SampleTreeViewModel<>>(m_account) : nullptr);
            loggedIn.set(isSignedIn);
        });
    }

    const Account m_account;
    const Reader<bool> m_isLoggedIn;
};

class GroupByAttributes final : public Object, public OLPLGroupByAttributesMenuViewModel {
public:
    explicit GroupByAttributes(Account account)
        : m_account(std::move(account))
    {
        isPartnerAttributesManager.set(true);
    }

    void configureAttributes() override
    {
        Desktop::current().openURL(Addresses::current().onAccountWebsite(u"custom-fields/"_s));
    }

private:
    void didConstruct() override
    {
        observe(this, m_account->attributes, [this](const QList<OLPLFilterAttribute>& attributes) {
            hasPartnerAttributes.set(!attributes.isEmpty());
        });
    }

    const Account m_account;
};

class DirectConnection final : public OLPLDirectConnectionViewModel {
public:
    explicit DirectConnection(Account account)
        : m_account(std::move(account))
    {
    }

    void requestDirectConnectionWithSelectedItem(const std::shared_ptr<OLPLItemViewModel>& item,
                                                 Callback<void(const std::optional<Error>&)> done) override
    {
        using Kind = AccountEntry::Kind;
        using Action = SampleAccount::Action;

        const Entry entry = m_account->entryOf(item);
        // An item without an entry, a group and an invitation have nothing to connect to. `done`
        // still runs, without an error, so the caller is not left waiting.
        if (!entry || entry->kind == Kind::Group || entry->kind == Kind::ContactInvitation) {
            done(std::nullopt);
            return;
        }

        // Captures by value, because it may run after this method has returned, once a machine is
        // chosen. A service case asks for `RemoteSupport`, any other kind that gets this far for
        // `RemoteControl`.
        const auto connect = [account = m_account, entry, done] {
            const Result<> result = account->request(
                entry->kind == Kind::ServiceCase ? Action::RemoteSupport : Action::RemoteControl, entry);
            done(result ? std::nullopt : std::optional(result.error()));
        };
        // The page is held weakly and may be gone. Without it, or for an offline contact or
        // another kind of entry, the request goes out with no question asked. The choice of
        // machine only releases the request, which names the contact either way.
        const auto page = delegate.lock();
        if (page && entry->kind == Kind::Contact && entry->isOnline()) {
            page->selectMachineWithSelectViewModel(
                machineSelectViewModel(entry, [connect](const Entry&) { respond(connect); }), entry->name());
        } else {
            respond(connect);
        }
    }

private:
    const Account m_account;
};

} // namespace

OLMainWindowCCDetailViewModelComposition ccDetailViewModelComposition(const Account& account,
                                                                      const Reader<bool>& isLoggedIn)
{
    // The lambdas copy the account and the reader, because the parameters are references and a
    // factory may be called long after this function returns.
    return {
        .detailViewModelFactory = detailViewModelFactory(account),
        .plTreeMenuViewModelFactory = treeMenuViewModelFactory(account),
        .plConsoleMenuViewModelFactory = consoleLauncherViewModelFactory(),
        .plDirectConnectionViewModelFactory = {[account] { return make<DirectConnection>(account); }},
        .plItemContextMenuViewModelFactory = itemContextMenuViewModelFactory(account),
        .plMainTreeViewModelFactory = {[account, isLoggedIn] { return make<MainTree>(account, isLoggedIn); }},
        .plMoveToGroupViewModelFactory = moveToGroupViewModelFactory(account),
        .plSendFileViewModelFactory = sendFileViewModelFactory(account),
        .groupByAttributesViewModelFactory = {[account] { return make<GroupByAttributes>(account); }},
    };
}

} // namespace ol::sample
