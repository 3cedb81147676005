#include "augmented_reality/ARErrors.h"

#include "augmented_reality/ARTexts.h"
#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

Error errorFor(OLARStartRecordingError failure)
{
    switch (failure) {
    case OLARStartRecordingError::Failed:
        return {IDS_ERROR, IDS_SESSIONREC_ERROR_START};
    case OLARStartRecordingError::AccessDenied:
        return {IDS_VANTOR_VIDEO_RECORDING_CLIENT_ACCESS_DENIED_TITLE, IDS_VANTOR_VIDEO_RECORDING_CLIENT_ACCESS_DENIED};
    case OLARStartRecordingError::NotSupported:
        return {IDS_ERROR, IDS_SR_SESSIONRECORDER_REMOTE_DOESNT_SUPPORT};
    case OLARStartRecordingError::MoreThanOneSession:
        return {IDS_ERROR, IDS_VANTOR_VIDEO_RECORDING_MORE_THAN_ONE_SESSION};
    }
    return {IDS_ERROR, IDS_AR_ERROR_GENERAL};
}

Error errorFor(OLARStopRecordingError failure)
{
    return {IDS_ERROR, failure == OLARStopRecordingError::Failed ? IDS_SESSIONREC_ERROR_STOP : IDS_AR_ERROR_GENERAL};
}

Error errorFor(OLARRecordingError failure)
{
    switch (failure) {
    case OLARRecordingError::NoDiskSpace:
        return {IDS_ERROR, IDS_VANTOR_VIDEO_RECORDING_NO_DISK_SPACE};
    case OLARRecordingError::MoreThanOneSession:
        return {IDS_ERROR, IDS_VANTOR_VIDEO_RECORDING_MORE_THAN_ONE_SESSION};
    }
    return {IDS_ERROR, IDS_AR_ERROR_GENERAL};
}

Error errorFor(OLARScreenSharingError failure)
{
    switch (failure) {
    case OLARScreenSharingError::NotSupported:
        return {IDS_ERROR, IDS_VANTOR_SCREEN_SHARING_REMOTE_DOESNT_SUPPORT};
    case OLARScreenSharingError::MoreThanOneSession:
        return {IDS_ERROR, IDS_VANTOR_SCREEN_SHARING_MULTIPLE_SESSIONS_NOT_SUPPORTED};
    }
    return {IDS_ERROR, IDS_AR_ERROR_GENERAL};
}

Error errorFor(OLARTranslationError failure)
{
    switch (failure) {
    case OLARTranslationError::MissingPermission:
        return {IDS_ERROR, IDS_AR_TRANSLATE_ERROR_PERMISSION};
    case OLARTranslationError::Unknown:
        return {IDS_ERROR, IDS_AR_TRANSLATE_ERROR_UNKNOWN};
    }
    return {IDS_ERROR, IDS_AR_ERROR_GENERAL};
}

void showVantorError(OLMessageBoxFactory& messageBoxFactory, const Error& error)
{
    const auto box = messageBoxFactory.newMessageBoxWithError(error);
    box->setImage(icon(u"VantorIcon"_s));
    box->showMessageBox();
}

} // namespace ol
