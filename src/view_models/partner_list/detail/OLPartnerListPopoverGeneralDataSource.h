#pragma once

#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPLRequestCompletion.h"
#include "view_models/partner_list/outline/OLPLItemType.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

/// A text that the user may be allowed to edit. Each `set` of the title replaces what is being typed.
struct OLPartnerListPopoverText {
    Observable<QString> title;
    Observable<bool> isEditable;
};

class OLPartnerListPopoverGeneralDelegate {
public:
    virtual ~OLPartnerListPopoverGeneralDelegate() = default;

    virtual void updateAccountPictureWithAccountId(quint64 accountId,
                                                   const std::optional<QString>& accountPictureURL) = 0;
};

/// What an item is and what it is called.
class OLPartnerListPopoverGeneralDataSource {
public:
    virtual ~OLPartnerListPopoverGeneralDataSource() = default;

    /// A contact answers through `accountPictureDelegate`, at once or later, and again when its picture changes.
    virtual void loadInitialAccountPicture() {}

    // These come whenever editing is committed, also with an unchanged text.
    virtual void requestEditComputerName(const QString& name, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestEditServiceCaseName(const QString& name, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestEditServiceCaseMail(const QString& mail, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestEditServiceCaseDescription(const QString& text, OLPLRequestCompletion completionHandler) = 0;

    std::weak_ptr<OLPartnerListPopoverGeneralDelegate> accountPictureDelegate;

    // With none of these, the item is shown as a computer.
    bool isContact = false;
    bool isContactInvitation = false;
    bool isGroup = false;
    bool isMultipleItems = false;
    bool isServiceCase = false;

    OLPartnerListPopoverText displayName;
    /// The line below the name, such as the presence and the identifier.
    Observable<QString> status;
    Observable<OLPLItemIndicatorType> indicatorType;

    // A service case
    OLPartnerListPopoverText mail;
    OLPartnerListPopoverText serviceCaseDescription;
    /// The supporter's name; empty while there is none.
    Observable<QString> assignee;
};

} // namespace ol
