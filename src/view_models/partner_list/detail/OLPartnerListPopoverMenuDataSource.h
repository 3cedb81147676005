#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPLRequestCompletion.h"
#include "view_models/partner_list/dialogs/OLPListServiceCaseTypes.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

class OLPLAssignServiceCaseViewModel;
class OLPLPropertiesViewModel;
class OLPartnerListAssignRemoteComputerDataSource;
class OLPartnerListShareDataSource;

struct OLPartnerListPopoverMenuItem {
    QString title;
    bool enabled = true;
};

/// What can be done with an item. A request that needs a dialog calls back with that dialog's view model; a callback
/// does nothing, and a question is answered with no, once the pane that made the request has gone. Only the creation of
/// a service case goes on regardless.
class OLPartnerListPopoverMenuDataSource {
public:
    /// Absent for what the item does not offer.
    using MenuItem = Observable<std::optional<OLPartnerListPopoverMenuItem>>;
    template <typename ViewModel>
    using ShowDialog = Callback<void(const std::shared_ptr<ViewModel>&)>;
    using ConfirmDelete = Callback<bool(const QString& buttonTitle, const QString& message)>;
    using ConfirmClose = Callback<bool(const QString& serviceCaseName)>;
    using Invite = Callback<void(const QString& serviceCaseId, const QString& customerEmail, OLPListServiceCaseTypes)>;
    using ChooseServiceCaseType = Callback<void(Callback<void(OLPListServiceCaseTypes)> didChoose)>;
    using SelectItem = Callback<void(const OLPLItemIdentifier&)>;

    virtual ~OLPartnerListPopoverMenuDataSource() = default;

    virtual void requestAssignDeviceToAccount(ShowDialog<OLPartnerListAssignRemoteComputerDataSource> show,
                                              OLPLRequestCompletion completionHandler) = 0;
    virtual void requestDeleteItemWithConfirmationCallback(ConfirmDelete confirm,
                                                           OLPLRequestCompletion completionHandler) = 0;
    virtual void requestShareItemToGroup(ShowDialog<OLPartnerListShareDataSource> show) = 0;
    virtual void requestShowProperties(ShowDialog<OLPLPropertiesViewModel> show) = 0;
    MenuItem assignToAccountMenuItem;
    MenuItem deleteItemMenuItem;
    MenuItem shareItemToGroupsMenuItem;
    MenuItem showPropertiesMenuItem;

    // A service case
    virtual void requestCloseServiceCase(ConfirmClose confirm, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestInviteToServiceCase(Invite invite, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestAssignServiceCase(ShowDialog<OLPLAssignServiceCaseViewModel> show) = 0;
    MenuItem closeServiceCaseMenuItem;
    MenuItem inviteToServiceCaseMenuItem;
    MenuItem assignServiceCaseMenuItem;

    // A group. Its items become buttons, which are never disabled.
    virtual void requestAddComputer(ShowDialog<OLPLPropertiesViewModel> show) = 0;
    virtual void requestAddContact(ShowDialog<OLPLPropertiesViewModel> show) = 0;
    virtual void requestCreateServiceCase(ChooseServiceCaseType chooseType, SelectItem selectItemCallback,
                                          OLPLRequestCompletion completionHandler) = 0;
    virtual void requestRenameSelectedItem() = 0;
    virtual void requestShareGroup(ShowDialog<OLPartnerListShareDataSource> show) = 0;
    MenuItem addComputerMenuItem;
    MenuItem addContactMenuItem;
    MenuItem addServiceCaseMenuItem;
    MenuItem renameItemMenuItem;
    MenuItem shareGroupMenuItem;

    // An invitation to become a contact
    virtual void requestRevokeContactInvitation(OLPLRequestCompletion completionHandler) = 0;
    MenuItem revokeContactInvitationMenuItem;
};

} // namespace ol
