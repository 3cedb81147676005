/*
 * Turns the result of switching the microphone into a message box with advice, or into none on
 * success. One slot serves the boxes of successive results.
 */
#include "session_base/handlers/OLLocalVoipResultHandler.h"

#include "session_base/SessionBaseTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace {

QString adviceFor(OLLocalVoipResult result)
{
    switch (result) {
    case OLLocalVoipResult::NoMicrophone:
        return IDS_LOCAL_VOIP_NO_MICROPHONE;
    case OLLocalVoipResult::PermissionDenied:
        return IDS_LOCAL_VOIP_PERMISSION_DENIED;
    case OLLocalVoipResult::MutedByPartner:
        return IDS_LOCAL_VOIP_MUTED_BY_PARTNER;
    // Takes in the results without a text of their own. `Success` would land here too, but
    // `handleResult` does not ask for advice then.
    default:
        return IDS_LOCAL_VOIP_FAILED;
    }
}

} // namespace

OLLocalVoipResultHandler::OLLocalVoipResultHandler(std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_messageBoxFactory(std::move(messageBoxFactory))
{
}

void OLLocalVoipResultHandler::handleResult(OLLocalVoipResult result)
{
    // A success also takes away the advice from an earlier failure, which no longer applies.
    if (result == OLLocalVoipResult::Success)
        m_box.close();
    else
        m_box.show(m_messageBoxFactory->newMessageBoxWithTitle(IDS_LOCAL_VOIP_TITLE, adviceFor(result)));
}

} // namespace ol
