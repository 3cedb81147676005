#include "sample_host/sessions/support/SampleSupportSessions.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"

namespace ol::sample {
namespace {

auto opening(void (SampleSupportSessions::*open)(const QString&), const QString& name)
{
    return [open, name](Stage& stage) {
        const auto sessions = stage.make<SampleSupportSessions>(make<SamplePreferencesMediator>());
        stage.onClose([sessions] { sessions->endAllSessions(); });
        (*sessions.*open)(name);
        stage.settle();
    };
}

using Sessions = SampleSupportSessions;

const Scenes scenes{
    {u"sessions/support/support"_s, opening(&Sessions::openSupportSession, u"Workstation 2"_outside)},
    {u"sessions/support/screen_sharing"_s, opening(&Sessions::openScreenSharingSession, u"Workstation 2"_outside)},
    {u"sessions/support/screen_only"_s, opening(&Sessions::openScreenOnlySession, u"Reception desk"_outside)},
    {u"sessions/support/augmented_reality"_s, opening(&Sessions::openAugmentedRealitySession, u"Priya Nair"_outside)},
    {u"sessions/support/recording"_s, opening(&Sessions::playRecording, u"Printer repair, 12 May.olrec"_s)},
};

} // namespace
} // namespace ol::sample
