#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QList>
#include <QUrl>

#include <memory>
#include <optional>

namespace ol {

/// What can be done with one item of the partner list.
class OLPLItemContextMenuViewModel {
public:
    using Completion = Callback<void(const std::optional<Error>&)>;
    /// Asks the user, and gives true if the item is to go.
    using ConfirmDelete = Callback<bool(const QString& message, const QString& buttonTitle)>;

    virtual ~OLPLItemContextMenuViewModel() = default;

    /// `remoteAccessHandler` is the controller that asks.
    virtual void initiateRemoteControlWithCompletion(Completion completion,
                                                     std::shared_ptr<Object> remoteAccessHandler) = 0;
    virtual void initiateRemoteControlQuickAccessWithCompletion(Completion completion,
                                                                std::shared_ptr<Object> remoteAccessHandler) = 0;
    virtual void initiateRemoteSupportWithCompletion(Completion completion) = 0;
    virtual void initiatePresentationWithCompletion(Completion completion) = 0;
    virtual void initiateVideoCallWithCompletion(Completion completion) = 0;
    virtual void initiateChatWithCompletion(Completion completion) = 0;
    virtual void initiateFileTransferWithCompletion(Completion completion) = 0;
    virtual void initiateSendFileWithFileURLs(const QList<QUrl>& fileURLs, Completion completion) = 0;
    virtual void deleteItemWithCompletion(Completion completion, ConfirmDelete confirmDelete) = 0;
    /// The properties are about to open.
    virtual void propertiesTriggered() {}

    OLPLPropertiesViewModelFactory propertiesViewModelFactory;

    Observable<bool> remoteControlHidden;
    Observable<bool> remoteControlQuickAccessHidden;
    Observable<bool> remoteSupportHidden;
    Observable<bool> presentationHidden;
    Observable<bool> videoCallHidden;
    Observable<bool> chatHidden;
    Observable<bool> fileTransferHidden;
    Observable<bool> sendFileHidden;
    Observable<bool> deleteHidden;
    Observable<bool> propertiesHidden;
};

struct OLPLItemContextMenuViewModelFactory {
    /// Null means no menu.
    Callback<std::shared_ptr<OLPLItemContextMenuViewModel>(const std::shared_ptr<OLPLItemViewModel>&)>
        newItemContextMenuViewModelWithItemViewModel;
};

} // namespace ol
