/*
 * Registers one scene for each of four preferences panes, all made by the same function.
 */
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"

namespace ol::sample {
namespace {

auto showPane(OLPreferencePaneType pane)
{
    // The pane is captured by value, as the scene runs after `showPane` has returned. The mediator
    // is made through the stage.
    return [pane](Stage& stage) { stage.make<SamplePreferencesMediator>()->openPreferencePaneWithType(pane); };
}

const Scenes scenes{
    {u"ui_base/preferences/general"_s, showPane(OLPreferencePaneType::General)},
    {u"ui_base/preferences/security"_s, showPane(OLPreferencePaneType::Security)},
    {u"ui_base/preferences/account"_s, showPane(OLPreferencePaneType::Account)},
    {u"ui_base/preferences/voice"_s, showPane(OLPreferencePaneType::Voice)},
};

} // namespace
} // namespace ol::sample
