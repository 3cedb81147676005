#pragma once

#include "foundation/Callback.h"
#include "view_models/partner_list/dialogs/OLPListServiceCaseTypes.h"

#include <QString>

#include <memory>

namespace ol {

class OLPLAssignServiceCaseViewModel;
class OLPLPropertiesViewModel;
class OLPLSelectViewModel;
class OLPartnerListAssignRemoteComputerDataSource;
class OLPartnerListShareDataSource;

/// Opens the partner list's dialogs and confirmations. A null view model opens nothing.
class OLPLUtils {
public:
    virtual ~OLPLUtils() = default;

    // These return at once; the window keeps itself alive.

    virtual void
    showAssignServiceCaseWindowWithViewModel(std::shared_ptr<OLPLAssignServiceCaseViewModel> viewModel) = 0;
    virtual void
    showAssignComputerWindowWithViewModel(std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> viewModel) = 0;
    virtual void showPropertiesWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel) = 0;
    virtual void showShareWindowWithViewModel(std::shared_ptr<OLPartnerListShareDataSource> viewModel) = 0;
    virtual void showCreateServiceCaseWindowWithCallback(Callback<void(OLPListServiceCaseTypes)> callback) = 0;
    /// `excess` is the number of items over the limit.
    virtual void showSelectionLimitExceededMessage(quint64 excess) = 0;

    // These are modal, and return when the user has finished.

    virtual void showSelectMachineDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel,
                                                            const QString& contactName) = 0;
    virtual void showSelectGroupDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel) = 0;
    virtual void inviteToServiceCaseWithServiceCaseId(const QString& serviceCaseId, const QString& customerEmail,
                                                      OLPListServiceCaseTypes serviceCaseType) = 0;
    virtual void inviteToServiceCaseBySMSWithServiceCaseId(const QString& serviceCaseId,
                                                           OLPListServiceCaseTypes serviceCaseType) = 0;
    /// Whether the user confirmed.
    virtual bool showConfirmDeleteMessage(const QString& message, const QString& buttonTitle) = 0;
    virtual bool shouldCloseServiceCaseWithServiceCaseName(const QString& serviceCaseName) = 0;
};

} // namespace ol
