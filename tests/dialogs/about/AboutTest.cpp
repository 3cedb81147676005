/*
 * Opens the about window on a sample view model and checks the texts it shows. The tests change
 * the model's observables after the window is up, so they also prove that the texts follow. The
 * fixture holds the controller only weakly, which lets the last test see it go.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "dialogs/about/OLAboutDialogWindowController.h"
#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "tests/support/UiTest.h"

using namespace testing;

namespace ol::test {
namespace {

class AboutTest : public UiTest {
protected:
    AboutTest()
    {
        // Hands the window the same model that it stores in the fixture, so that a later change
        // reaches the open window.
        const auto newViewModel = [this](const QString& title) {
            return viewModel = make<sample::SampleAboutViewModel>(title);
        };
        const auto about = OLAboutDialogWindowControllerFactoryImpl({newViewModel}, u"About Keeper"_s)
                               .newAboutDialogWindowController();
        about->showWindow();
        controller = about;
        window = about->window();
    }

    std::shared_ptr<OLAboutDialogViewModel> viewModel;
    std::weak_ptr<OLWindowController> controller;
    // Valid only while the controller lives; nothing here keeps it alive.
    OLWindow* window = nullptr;
};

TEST_F(AboutTest, ShowsTheBuildAndTheIdentifier)
{
    EXPECT_EQ(window->title(), u"About Keeper"_s);
    EXPECT_THAT(visibleTexts(window), Contains(u"Identifier: 482 915 307"_s));
    EXPECT_TRUE(shows(window, QLocale().toString(QDate(2026, 3, 12), QLocale::LongFormat)));
    EXPECT_TRUE(shows(window, u"41:07"_s));

    // The build year also stands after a hyphen in one of the texts, which must change with the
    // date.
    viewModel->buildDate.set(QDateTime({2023, 6, 1}, {12, 0}));
    EXPECT_TRUE(shows(window, u"-2023 "_s));
}

TEST_F(AboutTest, TrimsTheVersionAndAddsTheHashWhenThereIsOne)
{
    // Blanks and tabs around the version go. An empty version becomes a dash, yet the hash is
    // still added.
    const struct {
        QString version;
        std::optional<QString> hash;
        QString line;
    } cases[] = {
        {u"1.2 "_s, u"abc"_s, u"Version: 1.2 (abc)"_s},
        {u"\t1.2"_s, std::nullopt, u"Version: 1.2"_s},
        {u""_s, u"abc"_s, u"Version: - (abc)"_s},
    };
    for (const auto& [version, hash, line] : cases) {
        viewModel->version.set(version);
        viewModel->scmHash.set(hash);
        EXPECT_THAT(visibleTexts(window), Contains(line));
    }
}

TEST_F(AboutTest, ShowsADashForWhatIsUnknown)
{
    viewModel->buildDate.set(std::nullopt);
    viewModel->orvalinkID.set({});

    EXPECT_THAT(visibleTexts(window), IsSupersetOf({u"Built: -"_s, u"Identifier: -"_s}));
    // Without a build date the current year takes the place of the build year.
    EXPECT_TRUE(shows(window, u"-%1 "_s.arg(QDate::currentDate().year())));
}

TEST_F(AboutTest, KeepsItselfAliveUntilItCloses)
{
    // Runs pending events first, so that a controller that nobody held would be gone by now.
    settle();
    ASSERT_FALSE(controller.expired());

    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(controller.expired());
}

} // namespace
} // namespace ol::test
