#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/web/LoopbackServer.h"
#include "sample_host/ui_base/web/SampleNotesPage.h"
#include "ui_base/web/OLWebViewWindowController.h"
#include "ui_base/web/WebView.h"

namespace ol::sample {
namespace {

void showBridgedPage(Stage& stage)
{
    stage.show(make<OLWebViewWindowController>(make<SampleNotesPage>()));
}

void showUnreachablePage(Stage& stage)
{
    // Nothing listens at the address of a server that has gone.
    const QUrl address = LoopbackServer().urlFor(u"/"_s);
    auto* view = new WebView;
    view->loadWhenShown({.content = {address}});
    stage.show(view);
}

const Scenes scenes{
    {"ui_base/web/bridge", showBridgedPage},
    {"ui_base/web/unreachable", showUnreachablePage},
};

} // namespace
} // namespace ol::sample
