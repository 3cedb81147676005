#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPLRequestCompletion.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace ol {

class OLPLSelectViewModel;

/// A row of the table of actions.
struct OLPartnerListPopoverTableAction {
    /// Which operation of the data source the row runs.
    enum class Kind {
        RemoteControlQuickAccess,
        RemoteControl,
        RemoteControlWinAuth,
        RemoteSupport,
        Presentation,
        VideoCall,
        MoveItems,
    };
    enum class ImageType { None = 0, RemoteControl = 1, RemoteControlWithPassword = 2, Meeting = 3, VideoCall = 4 };

    Kind kind = Kind::RemoteControl;
    ImageType imageType = ImageType::None;
    QString title;
    QString subtitle;
};

enum class OLPartnerListPopoverButtonState { Hidden, Disabled, Enabled };

class OLPartnerListPopoverConnectionDelegate {
public:
    virtual ~OLPartnerListPopoverConnectionDelegate() = default;

    /// Has the user pick one of a contact's computers. Ask before the action returns: a popover has gone after that.
    virtual void selectMachineWithSelectViewModel(const std::shared_ptr<OLPLSelectViewModel>& selectViewModel,
                                                  const QString& contactName) = 0;
};

/// The ways to reach an item.
class OLPartnerListPopoverConnectionDataSource {
public:
    virtual ~OLPartnerListPopoverConnectionDataSource() = default;

    // The table
    virtual void remoteControlQuickAccessAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void remoteControlAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void remoteControlWinAuthAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void remoteSupportAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void presentationAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void videoCallAction(OLPLRequestCompletion completionHandler) = 0;
    virtual void requestMoveItems(Callback<void(const std::shared_ptr<OLPLSelectViewModel>&)> selectGroup,
                                  OLPLRequestCompletion completionHandler) = 0;

    // The buttons
    virtual void requestChat(OLPLRequestCompletion completionHandler) = 0;
    virtual void requestFiletransfer(OLPLRequestCompletion completionHandler) = 0;
    virtual void requestWakeOnLAN(OLPLRequestCompletion completionHandler) = 0;
    virtual void requestSendFile(const QList<QUrl>& files, OLPLRequestCompletion completionHandler) = 0;
    virtual void requestAssignServiceCaseToMe(OLPLRequestCompletion completionHandler) = 0;

    std::weak_ptr<OLPartnerListPopoverConnectionDelegate> delegate;

    Observable<QList<OLPartnerListPopoverTableAction>> tableActions;
    /// How many of the selected items can be moved.
    Observable<int> validSelectedItemsCount;

    /// The item never has a button.
    bool isEmpty = false;
    Observable<OLPartnerListPopoverButtonState> chatButton;
    Observable<OLPartnerListPopoverButtonState> filetransferButton;
    Observable<OLPartnerListPopoverButtonState> wakeOnLANButton;
    Observable<OLPartnerListPopoverButtonState> sendFileButton;
    Observable<OLPartnerListPopoverButtonState> assignServiceCaseToMeButton;
};

} // namespace ol
