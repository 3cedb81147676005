/*
 * Builds the sheet that sets how a meeting's audio is reached, and names each conference mode for
 * it and for the meeting editor. loadWindow ties the controls straight to the controller's three
 * observables, so the caller's values appear in the controls and the user's choices are in the
 * observables when the sheet ends.
 */
#include "dialogs/meetings/OLConfigureConferenceCallController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/meetings/MeetingDialogTexts.h"
#include "foundation/CommonTexts.h"

namespace ol {

using namespace L10nGlobal;

QString titleOf(OLConferenceMode mode)
{
    switch (mode) {
    case OLConferenceMode::Computer:
        return IDS_CONFCALL_MODE_COMPUTER;
    case OLConferenceMode::Phone:
        return IDS_CONFCALL_MODE_PHONE;
    case OLConferenceMode::ComputerAndPhone:
        return IDS_CONFCALL_MODE_BOTH;
    }
    // Reached only by a value outside the three cases, which gets an empty title. With no default
    // label, a compiler can warn about the switch when the enum gains a mode.
    return {};
}

namespace ui {

struct OLConfigureConferenceCall {
    static constexpr int width = 400;
    static constexpr int customTextHeight = 72;

    QRadioButton* byComputer = radioButton(titleOf(OLConferenceMode::Computer));
    QRadioButton* byPhone = radioButton(titleOf(OLConferenceMode::Phone));
    QRadioButton* byBoth = radioButton(titleOf(OLConferenceMode::ComputerAndPhone));
    QRadioButton* providedNumbers = radioButton(IDS_CONFCALL_PROVIDED_NUMBERS);
    QRadioButton* customNumbers = radioButton(IDS_CONFCALL_CUSTOM_NUMBERS);
    QPlainTextEdit* customText = withHeight(textArea(IDS_CONFCALL_CUSTOM_TEXT), customTextHeight);
    QPushButton* cancelButton = button(IDS_CANCEL);
    QPushButton* okButton = accentButton(IDS_OK);

    QWidget* phoneSettings = Column{providedNumbers, customNumbers, customText};
    QWidget* root = Page{
        Column{title(IDS_CONFCALL_AUDIO_TITLE), note(IDS_CONFCALL_AUDIO_HINT)}.gap(Gap::Tiny),
        Column{byComputer, byPhone, byBoth},
        separator(),
        phoneSettings,
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ui

QWidget* OLConfigureConferenceCallController::loadWindow()
{
    window()->setTitle(IDS_CONFCALL_AUDIO_TITLE);
    window()->setContentWidth(ui::OLConfigureConferenceCall::width);
    // A local is enough: the struct holds plain pointers, so its end leaves the widgets alone, and
    // the lambdas below capture the controller and not the view.
    const ui::OLConfigureConferenceCall view;

    bindChoice<OLConferenceMode>({{view.byComputer, OLConferenceMode::Computer},
                                  {view.byPhone, OLConferenceMode::Phone},
                                  {view.byBoth, OLConferenceMode::ComputerAndPhone}},
                                 mainConferenceMode);
    bindChoice<OLPhoneConferenceMode>(
        {{view.providedNumbers, OLPhoneConferenceMode::Provided}, {view.customNumbers, OLPhoneConferenceMode::Custom}},
        phoneConferenceMode);
    bindText(view.customText, customText);
    bindEnabled(view.phoneSettings, [this] { return mainConferenceMode.get() != OLConferenceMode::Computer; });
    // customText sits inside phoneSettings, and Qt keeps a child disabled while its parent is.
    // With Computer and Custom chosen this condition is true, yet the text cannot be edited until
    // a phone mode is chosen.
    bindEnabled(view.customText, [this] { return phoneConferenceMode.get() == OLPhoneConferenceMode::Custom; });
    setDialogButtons(view.okButton, view.cancelButton);
    return view.root;
}

} // namespace ol
