/*
 * Turns the connectivity into a colour and a message and keeps both current. `didConstruct`
 * observes a function that reads the connectivity, the ground and, unless the ground is light, the
 * theme's appearance. `statusOf` makes the choice, and its result sets colour and message
 * together.
 */
#include "sample_host/main_window_pages/status/SampleStatusViewModel.h"

#include "core_ui/theme/Theme.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

struct Status {
    QColor color;
    QString message;
};

Status statusOf(Connectivity connectivity, Appearance appearance)
{
    switch (connectivity) {
    case Connectivity::Online:
        return {Theme::color(ColorRole::Good, appearance), u"Online and reachable"_s};
    case Connectivity::Connecting:
        return {Theme::color(ColorRole::Warning, appearance), u"Connecting…"_s};
    case Connectivity::Offline:
        // Leaves the switch for the return below it, so the function also has a result after the
        // switch.
        break;
    }
    return {Theme::color(ColorRole::Bad, appearance), u"Offline. Check your network."_outside};
}

} // namespace

OLMainWindowStatusViewModelFactory SampleStatusViewModel::factory()
{
    return {make<SampleStatusViewModel>};
}

void SampleStatusViewModel::didConstruct()
{
    const auto currentStatus = [this] {
        return statusOf(connectivity.get(), standsOnLightGround.get() ? Appearance::Light : Theme::appearance().get());
    };
    observe(this, currentStatus, [this](const Status& status) {
        statusColor.set(status.color);
        statusMessage.set(status.message);
    });
}

} // namespace ol::sample
