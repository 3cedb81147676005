#pragma once

#include "partner_list/access_lists/OLBlackWhiteListWindowController.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"
#include "view_models/partner_list/access_lists/OLBlackWhiteListViewModel.h"

#include <memory>

namespace ol::sample {

/// What a real host would store about who may connect, and what it knows of the user.
struct AccessLists {
    OLBlackWhiteListEntries blackList{
        {OLBlackWhiteListEntryType::Partner, 0, QStringLiteral("prize.team@example.org")},
        {OLBlackWhiteListEntryType::OrvalinkID, 0, QStringLiteral("907341226")},
    };
    OLBlackWhiteListEntries whiteList;
    bool isBlackListUsed = true;
    bool isAppliedToMeetings = false;
    bool isEnforced = false;

    std::shared_ptr<SampleAccount> account;
    bool isSignedIn = true;
    /// Signed in from the dialog, until that ends.
    bool isSignedInForNow = false;
    QString companyName = QStringLiteral("Fernwood Labs");
};

/// All that the dialog needs in order to edit `stored`. Without an account there, it gets a filled one.
OLBlackWhiteListWindowControllerFactory::Dependencies
accessListDependencies(const std::shared_ptr<AccessLists>& stored);

/// The row of the preferences that edits `stored`.
PreferencesButton accessListsButton(std::shared_ptr<AccessLists> stored);

} // namespace ol::sample
