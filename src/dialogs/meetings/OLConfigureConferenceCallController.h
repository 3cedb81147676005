#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingEditViewModel.h"

namespace ol {

QString titleOf(OLConferenceMode mode);

/// The sheet that chooses a meeting's audio. Fill its three values before, and read them after an OK.
class OLConfigureConferenceCallController final : public OLDialogWindowController {
public:
    Observable<OLConferenceMode> mainConferenceMode;
    Observable<OLPhoneConferenceMode> phoneConferenceMode;
    Observable<QString> customText;

private:
    QWidget* loadWindow() override;
};

} // namespace ol
