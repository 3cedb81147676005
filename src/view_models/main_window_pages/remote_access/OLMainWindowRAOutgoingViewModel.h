#pragma once

#include "foundation/ObservableList.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

namespace ol {

/// One of the computers that the user has set up for remote access.
class OLRemoteAccessItemViewModel {
public:
    virtual ~OLRemoteAccessItemViewModel() = default;

    virtual void connectRemoteControlWithCompletionHandler(ErrorCompletion completionHandler) = 0;
    virtual void connectFileTransferWithCompletionHandler(ErrorCompletion completionHandler) = 0;

    /// The same for whatever stands for this computer in a later list, which keeps it selected.
    QString endpointId;
    Observable<QString> name;
    Observable<bool> isOnline;
};

class OLMainWindowRAOutgoingViewModel : public OutgoingConnectionViewModel {
public:
    /// For a computer that has just been entered in the partner list.
    virtual void activateNewComputer(const OLPLItemIdentifier& identifier, const QString& alias,
                                     ErrorCompletion resultCallback) = 0;
    virtual void activateComputerFromPartnerlist(const std::shared_ptr<OLPLItemViewModel>& item,
                                                 ErrorCompletion resultCallback) = 0;

    /// In any order.
    ObservableList<std::shared_ptr<OLRemoteAccessItemViewModel>> endpoints;
};

struct OLMainWindowRAOutgoingViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowRAOutgoingViewModel>()> newMainWindowRAOutgoingViewModel;
};

} // namespace ol
