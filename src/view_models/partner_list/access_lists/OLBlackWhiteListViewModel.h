#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"
#include "view_models/partner_list/dialogs/OLPartnerListAssignLocalComputerDataSource.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// Everyone but the entries of the black list may connect; only the entries of the white list may.
enum class OLBlackWhiteListType { BlackList = 0, WhiteList = 1 };

enum class OLBlackWhiteListEntryType {
    Invalid = 0,
    Partner = 1,    ///< An item of the partner list, or an account named by the user.
    OrvalinkID = 2, ///< Its name is the identifier, without spaces.
    Company = 3,
};

struct OLBlackWhiteListEntry {
    OLBlackWhiteListEntryType entryType = OLBlackWhiteListEntryType::Invalid;
    /// 0 for what was typed by hand.
    quint64 entryId = 0;
    QString name;

    bool operator==(const OLBlackWhiteListEntry&) const = default;
};

using OLBlackWhiteListEntries = QList<OLBlackWhiteListEntry>;

/// Who may connect to this computer. The dialog reads it when it opens, and writes to it only on OK.
class OLBlackWhiteListViewModel {
public:
    virtual ~OLBlackWhiteListViewModel() = default;

    virtual void updateWithBlackList(const OLBlackWhiteListEntries& blackList,
                                     const OLBlackWhiteListEntries& whiteList) = 0;
    /// Called whenever the dialog ends, so that a sign-in made only for it can be undone.
    virtual void logout() = 0;

    OLBlackWhiteListEntries blackList;
    OLBlackWhiteListEntries whiteList;
    Observable<bool> isBlackListUsed{true};
    Observable<bool> isAppliedToMeetings;
    /// A policy has fixed the settings, so they are only shown.
    Observable<bool> areSettingsEnforced;

    Observable<bool> isLoggedIn;
    /// With it, a user who is not signed in is asked to before adding entries.
    std::optional<OLPartnerListAssignLocalComputerDataSourceFactory> loginViewModelFactory;
};

/// What can be added to one of the lists.
class OLBlackWhiteListSelectViewModel {
public:
    virtual ~OLBlackWhiteListSelectViewModel() = default;

    /// Any answer but `Partner` or `OrvalinkID` refuses the text.
    virtual OLBlackWhiteListEntryType entryTypeForString(const QString& text) = 0;

    OLBlackWhiteListType listType = OLBlackWhiteListType::BlackList;
    bool isLoggedIn = false;
    OLPLSelectViewModelFactory plSelectViewModelFactory;

    bool inCompany = false;
    quint64 companyId = 0;
    QString companyName;
};

struct OLBlackWhiteListViewModelFactory {
    Callback<std::shared_ptr<OLBlackWhiteListViewModel>()> newBlackWhiteListViewModel;
};

struct OLBlackWhiteListSelectViewModelFactory {
    Callback<std::shared_ptr<OLBlackWhiteListSelectViewModel>(OLBlackWhiteListType)>
        newBlackWhiteListSelectViewModelWithListType;
};

} // namespace ol
