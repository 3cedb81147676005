/*
 * Shows the account page in three states: signed in, with the menu of a service case open, and
 * with no picture loader. Each scene starts from fresh sample pages.
 */
#include "foundation/Strings.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/ShownControl.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

namespace ol::sample {
namespace {

void showSignedIn(Stage& stage)
{
    showPages(stage, OLMainWindowTabIdentifierAccount);
}

/// A host that has no pictures, or a load that failed: each person shows the default picture.
void showWithoutPictures(Stage& stage)
{
    showPages(stage, OLMainWindowTabIdentifierAccount, make<SamplePages>(), {.accountPictureLoaderFactory = nullptr});
}

void showServiceCase(Stage& stage)
{
    const auto window = showPages(stage, OLMainWindowTabIdentifierAccount);
    // The name is looked up as a plain QWidget, since the default of shownControl() finds buttons
    // only. The keyboard event needs no mouse position: it is placed at the widget's top left
    // corner, in local and in global coordinates.
    QWidget* name = shownControl<QWidget>(window->window(), u"Paula Reyes"_outside);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, name->mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(name, &menuKey);
}

const Scenes scenes{
    {u"main_window_pages/account"_s, showSignedIn},
    {u"main_window_pages/account/service_case"_s, showServiceCase},
    {u"main_window_pages/account/without_pictures"_s, showWithoutPictures},
};

} // namespace
} // namespace ol::sample
