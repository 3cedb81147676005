/*
 * Shows the meeting page as it opens, and after a step taken on the first visible combo box or on
 * the conference call button.
 */
#include "core_ui/windows/OLWindow.h"
#include "foundation/Strings.h"
#include "main_window_pages/meeting/MeetingPageTexts.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/ShownControl.h"
#include "sample_host/support/Scene.h"

#include <QComboBox>

namespace ol::sample {
namespace {

using namespace L10nGlobal;

OLWindow* showPage(Stage& stage)
{
    const auto controller = showPages(stage, OLMainWindowTabIdentifierMeeting);
    return controller->window();
}

// Clearing the history emits the combo box's signal directly. That runs what is connected to it
// with the entry's text, without opening the list or changing the current item.
const Scenes scenes{
    {u"main_window_pages/meeting"_s, [](Stage& stage) { showPage(stage); }},
    {u"main_window_pages/meeting/recent"_s,
     [](Stage& stage) { shownControl<QComboBox>(showPage(stage))->showPopup(); }},
    {u"main_window_pages/meeting/clear_history"_s,
     [](Stage& stage) { Q_EMIT shownControl<QComboBox>(showPage(stage))->textActivated(IDS_MRU_CLEAR_HISTORY); }},
    {u"main_window_pages/meeting/conference_call"_s,
     [](Stage& stage) { shownControl(showPage(stage), IDS_TABPAGE_MEETING_CONFERENCE_CALL)->click(); }},
};

} // namespace
} // namespace ol::sample
