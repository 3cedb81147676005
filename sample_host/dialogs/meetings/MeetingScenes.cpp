/*
 * Puts the meeting dialogs on show over sample data: the list, the editor, the audio settings and
 * the conference call popover. showList() and showConferenceCall() return the model behind what
 * they show. A scene can therefore start from the usual state and then change it, as the empty
 * list and the two scenes without numbers do.
 */
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLPopover.h"
#include "dialogs/meetings/OLConferenceCallViewController.h"
#include "dialogs/meetings/OLConfigureConferenceCallController.h"
#include "dialogs/meetings/OLScheduledMeetingEditWindowController.h"
#include "dialogs/meetings/OLScheduledMeetingListWindowController.h"
#include "sample_host/dialogs/meetings/SampleMeetings.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMailInvitation.h"

namespace ol::sample {

namespace {

void showEditor(const std::shared_ptr<OLScheduledMeetingEditViewModel>& draft)
{
    const auto editor = make<OLScheduledMeetingEditWindowController>(draft);
    editor->setInstance(editor);
    editor->showWindow();
}

std::shared_ptr<SampleScheduledMeetings> showList(Stage& stage)
{
    // One calendar serves as the list's model and, through factory(), as the source of new drafts,
    // so a committed draft appears in the list on show.
    auto calendar = make<SampleScheduledMeetings>();
    stage.show(make<OLScheduledMeetingListWindowController>(calendar, calendar->factory(),
                                                            mailInvitationViewModelFactory(), showEditor));
    return calendar;
}

void showAudioSettings(Stage& stage)
{
    const auto sheet = make<OLConfigureConferenceCallController>();
    sheet->mainConferenceMode.set(OLConferenceMode::ComputerAndPhone);
    sheet->phoneConferenceMode.set(OLPhoneConferenceMode::Custom);
    sheet->customText.set(u"+44 20 7946 0870\nAccess code: 4471"_s);
    stage.show(sheet);
}

std::shared_ptr<OLConferenceCallViewModel> showConferenceCall(Stage& stage)
{
    QPushButton* anchor = ui::button(u"Conference call"_s);
    stage.show(ui::Page{ui::centered(anchor)}, {440, 460});
    // The page comes first, because the popover below is positioned against its button.
    stage.settle();

    const auto viewModel = make<SampleConferenceCallViewModel>();
    // The factory hands out this one model, so a caller that changes the returned model changes
    // what the popover shows.
    OLConferenceCallViewControllerFactoryImpl factory({[viewModel] { return viewModel; }},
                                                      mailInvitationViewModelFactory());
    make<OLPopover>(factory.newConferenceCallViewController())->showRelativeToRect({}, anchor, Qt::BottomEdge);
    // The model fills in its numbers on a later turn of the event loop. A caller that clears them
    // must do so after that turn, or they would come back.
    stage.settle();
    return viewModel;
}

auto withoutNumbers(bool hasFailed)
{
    return [hasFailed](Stage& stage) {
        const auto viewModel = showConferenceCall(stage);
        // The selection is emptied before the numbers it points into, so no index is left without
        // its number in between.
        viewModel->selectionIndexes.set({});
        viewModel->telephoneData.set({});
        viewModel->requestFailed.set(hasFailed);
    };
}

const Scenes scenes{
    {u"dialogs/meetings/list"_s, showList},
    {u"dialogs/meetings/list_empty"_s, [](Stage& stage) { showList(stage)->meetings.clear(); }},
    {u"dialogs/meetings/editor"_s,
     [](Stage&) { showEditor(scheduledMeetingViewModelFactory().newScheduleMeetingViewModel()); }},
    {u"dialogs/meetings/audio"_s, showAudioSettings},
    {u"dialogs/meetings/conference_call"_s, showConferenceCall},
    {u"dialogs/meetings/conference_call_loading"_s, withoutNumbers(false)},
    {u"dialogs/meetings/conference_call_failed"_s, withoutNumbers(true)},
};

} // namespace

} // namespace ol::sample
