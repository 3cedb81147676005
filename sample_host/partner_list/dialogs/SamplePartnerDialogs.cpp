/*
 * Assembles the library's dialog helper and invitation picker factory by handing the sample's
 * services to their constructors, and keeps no state of its own. The account reaches the
 * invitation pickers only through the callbacks of selectViewModelFactory(), which hold it for as
 * long as they exist.
 */
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"

#include "partner_list/dialogs/OLInvitationPLSelectViewControllerFactory.h"
#include "partner_list/dialogs/OLPLUtilsImpl.h"
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"

namespace ol::sample {

std::shared_ptr<OLPLUtils> plUtils(std::shared_ptr<OLPLSelectionMediator> mediator)
{
    // The mediator is moved on, so a caller who wants to use it later has to keep a second
    // reference.
    return make<OLPLUtilsImpl>(std::make_shared<SampleAccountPictureLoaderFactory>(), messageBoxFactory(),
                               std::move(mediator), mailInvitationViewModelFactory(), smsInvitationViewModelFactory());
}

std::shared_ptr<OLInvitationSelectViewControllerFactory>
invitationSelectViewControllerFactory(const std::shared_ptr<SampleAccount>& account)
{
    return make<OLInvitationPLSelectViewControllerFactory>(std::make_shared<SampleAccountPictureLoaderFactory>(),
                                                           messageBoxFactory(), selectViewModelFactory(account));
}

} // namespace ol::sample
