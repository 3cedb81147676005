#pragma once

#include "partner_list/dialogs/OLPLUtils.h"
#include "view_models/dialogs/sms_invitation/OLSMSInvitationViewModel.h"
#include "view_models/ui_base/OLMailInvitationViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;
class OLPLSelectionMediator;

/// A host makes one, with `make`, and hands it to everything that shows the partner list.
class OLPLUtilsImpl final : public OLPLUtils, public std::enable_shared_from_this<OLPLUtilsImpl> {
public:
    OLPLUtilsImpl(std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                  std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                  std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                  OLMailInvitationViewModelFactory mailInvitationViewModelFactory,
                  OLSMSInvitationViewModelFactory smsInvitationViewModelFactory);

    void showAssignServiceCaseWindowWithViewModel(std::shared_ptr<OLPLAssignServiceCaseViewModel> viewModel) override;
    void showAssignComputerWindowWithViewModel(
        std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> viewModel) override;
    void showPropertiesWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel) override;
    void showShareWindowWithViewModel(std::shared_ptr<OLPartnerListShareDataSource> viewModel) override;
    void showCreateServiceCaseWindowWithCallback(Callback<void(OLPListServiceCaseTypes)> callback) override;
    void showSelectionLimitExceededMessage(quint64 excess) override;

    void showSelectMachineDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel,
                                                    const QString& contactName) override;
    void showSelectGroupDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel) override;
    void inviteToServiceCaseWithServiceCaseId(const QString& serviceCaseId, const QString& customerEmail,
                                              OLPListServiceCaseTypes serviceCaseType) override;
    void inviteToServiceCaseBySMSWithServiceCaseId(const QString& serviceCaseId,
                                                   OLPListServiceCaseTypes serviceCaseType) override;
    bool showConfirmDeleteMessage(const QString& message, const QString& buttonTitle) override;
    bool shouldCloseServiceCaseWithServiceCaseName(const QString& serviceCaseName) override;

private:
    bool confirm(const QString& title, const QString& message, const QString& buttonTitle) const;

    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
    const OLSMSInvitationViewModelFactory m_smsInvitationViewModelFactory;
};

} // namespace ol
