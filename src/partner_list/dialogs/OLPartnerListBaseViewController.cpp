#include "partner_list/dialogs/OLPartnerListBaseViewController.h"

#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"

namespace ol {

void postPartnerListCloseNotification()
{
    runOnMainThread([] { NotificationCenter::post(OLPartnerListBaseViewControllerCloseNotification); });
}

OLPartnerListBaseViewController::OLPartnerListBaseViewController()
{
    NotificationCenter::addObserver(this, OLPartnerListBaseViewControllerCloseNotification,
                                    &OLPartnerListBaseViewController::handleCloseViewControllerNotification);
}

void OLPartnerListBaseViewController::handleCloseViewControllerNotification()
{
    if (const auto self = sharedFrom(this))
        dispatchAsync([self] { self->closeDialogCancel(); });
}

} // namespace ol
