/*
 * Connects the access list dialog to an AccessLists in memory. The main view model copies the
 * stored values when it is constructed and writes later changes straight back, so the next dialog
 * opened on the same object starts from them. The view model for adding entries only takes a
 * snapshot and never writes. Both come from factories that share one `stored` pointer, which is
 * how a sign-in made in the dialog reaches a sheet opened afterwards.
 */
#include "sample_host/partner_list/access_lists/SampleAccessLists.h"

#include "core_ui/windows/OLWindow.h"
#include "sample_host/partner_list/dialogs/SampleAssignLocalComputer.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"

namespace ol::sample {

namespace {

constexpr quint64 CompanyId = 4100;

class SampleBlackWhiteListViewModel final : public Object, public OLBlackWhiteListViewModel {
public:
    explicit SampleBlackWhiteListViewModel(std::shared_ptr<AccessLists> stored)
        : m_stored(std::move(stored))
    {
        blackList = m_stored->blackList;
        whiteList = m_stored->whiteList;
        isBlackListUsed.set(m_stored->isBlackListUsed);
        isAppliedToMeetings.set(m_stored->isAppliedToMeetings);
        areSettingsEnforced.set(m_stored->isEnforced);
        isLoggedIn.set(m_stored->isSignedIn);
    }

    void updateWithBlackList(const OLBlackWhiteListEntries& blocked, const OLBlackWhiteListEntries& allowed) override
    {
        // Each assignment runs from right to left and fills both the view model's own list and the
        // stored one, which keeps the two equal.
        m_stored->blackList = blackList = blocked;
        m_stored->whiteList = whiteList = allowed;
    }

    void logout() override { setSignedInForNow(false); }

private:
    void didConstruct() override
    {
        observeChanges(this, isBlackListUsed, [this](bool used) { m_stored->isBlackListUsed = used; });
        observeChanges(this, isAppliedToMeetings, [this](bool applied) { m_stored->isAppliedToMeetings = applied; });
        // The callback holds the view model weakly, since the view model owns this factory and a
        // strong reference would form a cycle.
        loginViewModelFactory = assignLocalComputerDataSourceFactory(
            {.didAssign = weakCallback(this, [this](const QString&) { setSignedInForNow(true); })});
    }

    void setSignedInForNow(bool signedIn)
    {
        // A temporary sign-in adds to the stored one and never replaces it. With isSignedIn false,
        // signing in gives true and logging out gives false; with isSignedIn true, the user stays
        // logged in even after a logout.
        m_stored->isSignedInForNow = signedIn;
        isLoggedIn.set(m_stored->isSignedIn || signedIn);
    }

    const std::shared_ptr<AccessLists> m_stored;
};

class SampleBlackWhiteListSelectViewModel final : public OLBlackWhiteListSelectViewModel {
public:
    SampleBlackWhiteListSelectViewModel(const AccessLists& stored, OLBlackWhiteListType type)
    {
        listType = type;
        isLoggedIn = stored.isSignedIn || stored.isSignedInForNow;
        // Without an account in `stored`, every view model gets a newly filled one, so its entries
        // are not shared with an earlier sheet.
        plSelectViewModelFactory = selectViewModelFactory(stored.account ? stored.account : SampleAccount::filled());
        inCompany = isLoggedIn && !stored.companyName.isEmpty();
        companyId = CompanyId;
        companyName = stored.companyName;
    }

    OLBlackWhiteListEntryType entryTypeForString(const QString& text) override
    {
        if (text.contains(u'@'))
            return OLBlackWhiteListEntryType::Partner;
        // Spaces are dropped before the number is read, so "907 341 226" counts as 907341226.
        // toUInt gives 0 for letters, for empty text and for numbers above 4294967295, so all of
        // these are Invalid, as is a plain 0.
        const bool isIdentifier = text.simplified().remove(u' ').toUInt() > 0;
        return isIdentifier ? OLBlackWhiteListEntryType::OrvalinkID : OLBlackWhiteListEntryType::Invalid;
    }
};

} // namespace

OLBlackWhiteListWindowControllerFactory::Dependencies accessListDependencies(const std::shared_ptr<AccessLists>& stored)
{
    return {
        .viewModelFactory = {[stored] { return make<SampleBlackWhiteListViewModel>(stored); }},
        .selectViewModelFactory = {[stored](OLBlackWhiteListType type) {
            // Dereferenced only when a sheet is asked for, so the snapshot holds what is stored at
            // that moment.
            return make<SampleBlackWhiteListSelectViewModel>(*stored, type);
        }},
        .consoleLauncherViewModelFactory = consoleLauncherViewModelFactory(),
        .accountPictureLoaderFactory = std::make_shared<SampleAccountPictureLoaderFactory>(),
        .messageBoxFactory = messageBoxFactory(),
    };
}

PreferencesButton accessListsButton(std::shared_ptr<AccessLists> stored)
{
    return {OLPreferencePaneType::Security, u"Who may connect"_s, u"Block or allow partners"_s,
            [stored = std::move(stored)](OLWindow* preferences) {
                // Each click makes a new window controller on the same `stored`, which the button
                // keeps alive between openings.
                preferences->olBeginSheet(
                    OLBlackWhiteListWindowControllerFactory(accessListDependencies(stored)).newWindowController());
            }};
}

} // namespace ol::sample
