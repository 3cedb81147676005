/*
 * Checks the update preferences and the status window, both fed by one sample settings adapter.
 * The preferences tests edit the dialog, leave it by OK, Revert or Escape and then look at the
 * adapter or the controls. The status test moves the desktop's clock by hand, so that no real time
 * passes.
 */
#include "dialogs/auto_update/AutoUpdateTexts.h"
#include "dialogs/auto_update/OLAutoUpdateStatusWindowController.h"
#include "dialogs/auto_update/OLPreferencesAutoUpdateWindowController.h"
#include "foundation/CommonTexts.h"
#include "foundation/NotificationCenter.h"
#include "sample_host/dialogs/auto_update/SampleAutoUpdateStatusViewModel.h"
#include "sample_host/ui_base/SampleAutoUpdateSettings.h"
#include "tests/support/UiTest.h"

#include <QComboBox>
#include <QSpinBox>

using namespace testing;
using namespace std::chrono_literals;

namespace ol::test {
namespace {

class AutoUpdateTest : public UiTest {
protected:
    // The plain pointer that is returned does not keep the window alive.
    OLWindow* show(const std::shared_ptr<OLWindowController>& controller)
    {
        stage.show(controller);
        return controller->window();
    }

    // Makes one change of each kind: Down moves the channel from the first entry, Stable, to index
    // 1, and the idle time goes from 15 to 45 minutes.
    OLWindow* openAndEdit()
    {
        OLWindow* window = show(make<OLPreferencesAutoUpdateWindowController>(settings));
        pressKey(find<QComboBox>(window, u"Channel"_s), Qt::Key_Down);
        typeInto(find<QSpinBox>(window), u"45"_s);
        return window;
    }

    const std::shared_ptr<OLAutoUpdateSettingsAdapter> settings = make<sample::SampleAutoUpdateSettingsAdapter>();
};

TEST_F(AutoUpdateTest, OKAppliesAndThenAnnouncesItOnce)
{
    QList<OLAutoUpdateConfigModel> announced;
    QObject listener;
    // Reading the settings inside the observer shows that they were already applied when the
    // notice went out. Announcing before applying would record the old values.
    NotificationCenter::addObserver(&listener, u"ReloadAutoUpdateConfig",
                                    [&] { announced.append(settings->configModel()); });

    OLWindow* window = openAndEdit();
    click(window, u"OK"_s);

    // Stops the test here if nothing was announced, since first() needs a list that is not empty.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().updateChannel, 1);
    EXPECT_EQ(announced.first().timeUntilIdle, 45min);
    EXPECT_TRUE(window->isClosed());
}

TEST_F(AutoUpdateTest, RevertKeepsTheDialogOpenAndEscapeDoesNot)
{
    OLWindow* window = openAndEdit();
    click(window, u"Revert"_s);
    EXPECT_EQ(find<QSpinBox>(window)->value(), 15);
    EXPECT_EQ(find<QComboBox>(window, u"Channel"_s)->currentText(), u"Stable");
    EXPECT_FALSE(window->isClosed());

    // Leaves a fresh change pending, so Escape has something to discard: the model must be
    // unmodified again and the window closed.
    typeInto(find<QSpinBox>(window), u"5"_s);
    pressKey(window, Qt::Key_Escape);
    EXPECT_FALSE(settings->preferencesViewModel->isModified());
    EXPECT_TRUE(window->isClosed());
}

TEST_F(AutoUpdateTest, SaysWhyALockedPopUpIsGrey)
{
    OLPreferencesAutoUpdateViewModel& settingsModel = *settings->preferencesViewModel;
    OLWindow* window = show(make<OLPreferencesAutoUpdateWindowController>(settings));
    EXPECT_FALSE(shows(window, L10nGlobal::IDS_SETTINGS_ENFORCED));

    // Pairs each lock with the name of its pop-up, which serves both to find the control and to
    // tell a failed round.
    const std::pair<Observable<bool>*, QString> popUps[] = {
        {&settingsModel.updateModeEnabled, L10nGlobal::IDS_AUTOUPDATE_MODE},
        {&settingsModel.updateChannelEnabled, L10nGlobal::IDS_AUTOUPDATE_CHANNEL},
        {&settingsModel.updateCheckIntervalEnabled, L10nGlobal::IDS_AUTOUPDATE_INTERVAL},
    };
    for (const auto& [enabled, name] : popUps) {
        enabled->set(false);
        EXPECT_FALSE(find<QComboBox>(window, name)->isEnabled()) << qUtf8Printable(name);
        EXPECT_TRUE(shows(window, L10nGlobal::IDS_SETTINGS_ENFORCED)) << qUtf8Printable(name);
        // Unlocks before the next round, so the notice seen there can only come from that round's
        // pop-up.
        enabled->set(true);
        EXPECT_FALSE(shows(window, L10nGlobal::IDS_SETTINGS_ENFORCED)) << qUtf8Printable(name);
    }
}

TEST_F(AutoUpdateTest, TheStatusFollowsTheUpdater)
{
    OLWindow* window =
        show(make<OLAutoUpdateStatusWindowController>(make<sample::SampleAutoUpdateStatusViewModel>(settings)));
    // Of the 15 minutes, or 900 s, 61 s are gone, which leaves 839 s, or 13 min 59 s.
    desktop->advance(61s);
    EXPECT_THAT(visibleTexts(window), IsSupersetOf({u"13 min 59 s"_s, u"Weekly"_s, u"1.0.0"_s}));
    // Another 15 minutes exceed the 839 s left, so the countdown is over and the newer version is
    // in place.
    desktop->advance(15min);
    EXPECT_THAT(visibleTexts(window), IsSupersetOf({u"Not counting"_s, u"None found"_s, u"1.0.2"_s}));
}

} // namespace
} // namespace ol::test
