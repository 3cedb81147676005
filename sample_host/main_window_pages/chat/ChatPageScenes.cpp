/*
 * Shows the chat page, and the unread badge as seen from another page.
 */
#include "foundation/Strings.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

void showUnread(Stage& stage)
{
    const auto pages = make<SamplePages>();
    showPages(stage, OLMainWindowTabIdentifierRemoteControl, pages);
    // The message arrives after the window is up and while remote control is the selected page, so
    // the chat page is not in front to show it.
    pages->chat->receive(u"Are you still there?"_outside);
}

const Scenes scenes{
    {u"main_window_pages/chat"_s, [](Stage& stage) { showPages(stage, OLMainWindowTabIdentifierChat); }},
    {u"main_window_pages/chat/unread"_s, showUnread},
};

} // namespace
} // namespace ol::sample
