/*
 * Checks the order in which the main user interfaces make, show and tear down their parts. Probe
 * factories supply the window, menu and interactions, and they and their products write to one
 * shared Journal, whose entries the tests compare as a whole list. The Journal can also quit the
 * application as a chosen part is made, so that a teardown runs in the middle of an activation.
 * One further test does the same with the sample host's prime edition, and another releases a user
 * interface without tearing it down.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/windows/Application.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "shell/editions/OLUIMainKeeper.h"
#include "shell/editions/OLUIMainModule.h"
#include "shell/editions/OLUIMainPrime.h"
#include "shell/main_menus/OLMainMenuViewController.h"
#include "tests/support/UiTest.h"
#include "ui_base/OLWindowControllerFactory.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol::test {
namespace {

/// What the parts of a main user interface went through, in order, and the window that they were given.
/// A host that quits as the part named `quitsAt` is made, as it would over something shown at once, quits there.
struct Journal {
    QStringList entries;
    // Weak, so that the journal does not keep the window controller alive after the user interface
    // has let go of it.
    std::weak_ptr<OLWindowController> window;
    QString quitsAt;
    // Makes the window factory load the window before it returns, so that a quit at that moment
    // already has a window to close.
    bool loadsWindowAsItIsMade = false;

    // Records the entry before quitting, so whatever the teardown writes comes after it. The
    // "(window shown)" suffix goes just into the list; `quitsAt` is compared with the plain name
    // and matches whether or not the window is up.
    void note(const QString& entry)
    {
        const auto shownWindow = window.lock();
        const bool shown = shownWindow && shownWindow->isWindowVisible();
        entries.append(shown ? entry + u" (window shown)"_s : entry);
        if (entry == quitsAt)
            Application::terminate();
    }
};

class ProbeWindowController final : public OLWindowController {
public:
    explicit ProbeWindowController(std::shared_ptr<Journal> journal)
        : m_journal(std::move(journal))
    {
    }

private:
    /// As the editions' main windows do, through their hosts.
    void windowWillClose() override
    {
        // Written straight to the list, without the suffix or the quit check of note(). The
        // termination below can lead back into a teardown that is still closing this window, which
        // is the re-entry that the tests want.
        m_journal->entries.append(u"window closes"_s);
        Application::terminate();
    }

    const std::shared_ptr<Journal> m_journal;
};

struct ProbeWindowFactory final : OLWindowControllerFactory {
    explicit ProbeWindowFactory(std::shared_ptr<Journal> journal)
        : journal(std::move(journal))
    {
    }

    std::shared_ptr<OLWindowController> newWindowController() override
    {
        // Noted before the controller exists. With `quitsAt` set to "window" the teardown
        // therefore runs while the user interface has no controller yet, and the one made below
        // arrives afterwards.
        journal->note(u"window"_s);
        auto controller = make<ProbeWindowController>(journal);
        journal->window = controller;
        if (journal->loadsWindowAsItIsMade)
            controller->window();
        return controller;
    }

    const std::shared_ptr<Journal> journal;
};

// Its entry marks the moment when the menus are loaded, not when the controller is made, since the
// factory below writes nothing.
class ProbeMenu final : public OLMainMenuViewController {
public:
    explicit ProbeMenu(std::shared_ptr<Journal> journal)
        : m_journal(std::move(journal))
    {
    }

private:
    Menus loadMenus() override
    {
        m_journal->note(u"menu"_s);
        return {.applicationTitle = u"Probe"_s};
    }

    const std::shared_ptr<Journal> m_journal;
};

// Implements both factory interfaces, so one object serves editions that make their menu with the
// main window and those that make it without.
struct ProbeMenuFactory final : OLMainMenuViewControllerFactory, MainWindowMenuViewControllerFactory {
    explicit ProbeMenuFactory(std::shared_ptr<Journal> journal)
        : journal(std::move(journal))
    {
    }

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override { return make<ProbeMenu>(journal); }

    std::shared_ptr<OLMainMenuViewController>
    newMainMenuViewControllerWithMainWindowController(const std::shared_ptr<OLWindowController>& controller) override
    {
        // Holds just if the window factory has already run and the edition passes on that very
        // controller.
        EXPECT_EQ(controller, journal->window.lock());
        return make<ProbeMenu>(journal);
    }

    const std::shared_ptr<Journal> journal;
};

class ProbeInteraction final : public OLUserInteractions {
public:
    ProbeInteraction(std::shared_ptr<Journal> journal, QString name)
        : m_journal(std::move(journal))
        , m_name(std::move(name))
    {
    }

    // Adds an entry per call, so an interaction that is ended twice shows up as a duplicate in the
    // compared list.
    void teardownUserInteraction() override { m_journal->entries.append(m_name + u" ends"_s); }

private:
    const std::shared_ptr<Journal> m_journal;
    const QString m_name;
};

struct ProbeInteractionFactory final : OLUserInteractionsFactory, OLMainWindowUserInteractionsFactory {
    ProbeInteractionFactory(std::shared_ptr<Journal> journal, QString name)
        : journal(std::move(journal))
        , name(std::move(name))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override
    {
        // Comes before the interaction is made, so a quit here tears down the parts made so far,
        // and this one is returned to a user interface that is already down.
        journal->note(name);
        return std::make_shared<ProbeInteraction>(journal, name);
    }

    std::shared_ptr<OLUserInteractions>
    newUserInteractionWithMainWindowController(const std::shared_ptr<OLWindowController>& controller) override
    {
        // Only the order and this check tell the two ways of making an interaction apart; the
        // entry written is the same kind for both.
        EXPECT_EQ(controller, journal->window.lock());
        return newUserInteraction();
    }

    const std::shared_ptr<Journal> journal;
    const QString name;
};

// The two prime values use the same class and differ in the argument given to activate().
enum class Edition { PrimeShown, PrimeHidden, Keeper, Module };

// Also names the parameterised tests, so the texts must be unique and free of spaces and
// punctuation.
std::string nameOf(Edition edition)
{
    switch (edition) {
    case Edition::PrimeShown:
        return "PrimeShown";
    case Edition::PrimeHidden:
        return "PrimeHidden";
    case Edition::Keeper:
        return "Keeper";
    case Edition::Module:
        return "HelporaPromptaidAndMeetgate";
    }
    return "";
}

// An edition with the entries expected from its activation and whether its window is visible
// afterwards.
struct Case {
    Edition edition;
    QStringList activation;
    bool showsWindow;
};

class ActivationOrder : public UiTest, public testing::WithParamInterface<Case> {
protected:
    std::shared_ptr<MainUserInterface> activate(Edition edition)
    {
        // The null between the two probes checks that an edition passes over a factory that is not
        // there, without disturbing the order of the others.
        MainUserInterface::Dependencies dependencies{
            .mainWindowControllerFactory = std::make_shared<ProbeWindowFactory>(journal),
            .userInteractionFactories = {probe(u"first"_s), nullptr, probe(u"second"_s)},
            .mainWindowUserInteractionFactories = {probe(u"with window"_s)},
        };
        switch (edition) {
        case Edition::PrimeShown:
        case Edition::PrimeHidden: {
            const auto prime = make<OLUIMainPrime>(std::move(dependencies), menus, OLUIMainPrime::Documents{});
            // Set before activate(), because the termination handler may run inside that call and
            // finds the user interface through this pointer.
            made = prime;
            prime->activate(edition == Edition::PrimeShown);
            return prime;
        }
        case Edition::Keeper: {
            const auto keeper = make<OLUIMainKeeper>(std::move(dependencies), menus);
            made = keeper;
            keeper->activate();
            return keeper;
        }
        case Edition::Module: {
            const auto module = make<OLUIMainModule>(std::move(dependencies), menus);
            made = module;
            module->activate();
            return module;
        }
        }
        return nullptr;
    }

    std::shared_ptr<ProbeInteractionFactory> probe(const QString& name) const
    {
        return std::make_shared<ProbeInteractionFactory>(journal, name);
    }

    /// Stands for a host that tears down when it quits.
    void tearDownOnQuitting()
    {
        // The lock fails while no user interface is made or after it is gone, and then the
        // termination is merely counted. The handler captures the fixture, so a test that installs
        // it has to replace it before it ends.
        Application::setTerminateHandler([this] {
            ++terminations;
            if (const auto userInterface = made.lock())
                userInterface->teardown();
        });
    }

    const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    const std::shared_ptr<ProbeMenuFactory> menus = std::make_shared<ProbeMenuFactory>(journal);
    /// The user interface, from before its activation.
    std::weak_ptr<MainUserInterface> made;
};

TEST_P(ActivationOrder, BringsUpItsPartsInItsOwnOrderAndTearsThemDownOnce)
{
    const auto userInterface = activate(GetParam().edition);
    EXPECT_EQ(journal->entries, GetParam().activation);
    EXPECT_EQ(journal->window.lock()->isWindowVisible(), GetParam().showsWindow);
    EXPECT_TRUE(MainMenu::current());

    // Drops the activation's entries, so that the comparison below covers the teardown alone.
    journal->entries.clear();
    Application::setTerminateHandler([&] {
        ++terminations;
        userInterface->teardown();
    });
    // Closing the window terminates the application, whose handler calls teardown() again inside
    // this call, and the next line calls it once more. Three calls must still give one termination
    // and one entry for each part.
    userInterface->teardown();
    userInterface->teardown();
    // The handler refers to locals of this test and must be gone before they are.
    Application::setTerminateHandler([] {});
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(journal->entries,
              (QStringList{u"first ends"_s, u"second ends"_s, u"with window ends"_s, u"window closes"_s}));
    EXPECT_FALSE(MainMenu::current());
}

TEST_F(ActivationOrder, ATeardownAsAPartIsMadeStaysAndLeavesNothingUp)
{
    // Where the window was not loaded, nothing is closed and just the entries up to the quit
    // remain. In the last case the quit comes as the second interaction is being made: the
    // teardown ends the first and closes the window, then the second comes into being and is ended
    // at once, so its entry is last.
    const struct {
        Edition edition;
        QString quitsAt;
        bool loadsWindow;
        QStringList entries;
    } cases[]{
        {Edition::PrimeShown, u"window"_s, false, {u"window"_s}},
        {Edition::PrimeHidden, u"window"_s, false, {u"window"_s}},
        {Edition::Keeper, u"window"_s, false, {u"window"_s}},
        {Edition::PrimeShown, u"window"_s, true, {u"window"_s, u"window closes"_s}},
        {Edition::Module, u"window"_s, false, {u"menu"_s, u"window"_s}},
        {Edition::PrimeShown,
         u"second"_s,
         false,
         {u"window"_s, u"menu"_s, u"first"_s, u"second"_s, u"first ends"_s, u"window closes"_s, u"second ends"_s}},
    };
    tearDownOnQuitting();
    for (const auto& [edition, quitsAt, loadsWindow, entries] : cases) {
        SCOPED_TRACE(nameOf(edition) + " quits as it makes " + quitsAt.toStdString()
                     + (loadsWindow ? ", which loads the window" : ""));
        // Each case quits the application, so the next has to begin from a fresh state.
        Application::startAnew();
        journal->entries.clear();
        journal->quitsAt = quitsAt;
        journal->loadsWindowAsItIsMade = loadsWindow;
        const auto userInterface = activate(edition);
        EXPECT_EQ(journal->entries, entries);
        EXPECT_FALSE(MainMenu::current());
        EXPECT_FALSE(Application::runsUserInterface());
        EXPECT_FALSE(Application::hasVisibleWindows());

        // Late calls from the host must neither bring a window back nor add to the journal.
        userInterface->applicationDidBecomeActive();
        userInterface->teardown();
        EXPECT_FALSE(Application::hasVisibleWindows());
        EXPECT_EQ(journal->entries, entries);
    }
    Application::setTerminateHandler([] {});
}

class SamplePrimeActivation : public UiTest {};

TEST_F(SamplePrimeActivation, AHostThatQuitsAsTheMainWindowIsMadeIsLeftWithNothingUp)
{
    using namespace std::chrono_literals;
    const auto prime = make<sample::SamplePrime>();
    std::shared_ptr<OLUIMainPrime> userInterface;
    auto inputs = prime->inputs();
    auto& newOutgoing = inputs.mainWindow.rcViewModelComposition.rcOutgoingViewModelFactory;
    // The capture copies the factory before the assignment replaces its function, so the call
    // inside reaches the former function and not this one again. `userInterface` is captured by
    // reference because it is not assigned until further down; by the time activate() asks for the
    // model it is set, and the teardown runs in the middle of the activation.
    newOutgoing.newMainWindowRCOutgoingViewModel = [made = newOutgoing, &userInterface] {
        userInterface->teardown();
        return made.newMainWindowRCOutgoingViewModel();
    };
    userInterface = OLUIMainFactoryPrime(inputs).createMainUI(prime->services);
    userInterface->activate(true);
    // Gives delayed work a minute of the test's clock to run, so that something put up late would
    // be noticed.
    desktop->advance(1min);
    settle();

    EXPECT_FALSE(MainMenu::current());
    EXPECT_FALSE(desktop->statusItem());
    EXPECT_FALSE(Application::hasVisibleWindows());
    EXPECT_FALSE(Application::runsUserInterface());
    EXPECT_TRUE(std::ranges::none_of(
        Object::liveObjects(), [](const Object* object) { return dynamic_cast<const OLUserInteractions*>(object); }));
}

TEST_F(ActivationOrder, AReleaseWithoutTeardownCountsAsOneBeforeTheWindowsClose)
{
    auto userInterface = activate(Edition::PrimeShown);
    // Stays empty until the sheet ends. The comparison with false below thus fails both if the
    // sheet never ended and if the user interface still counted as running when it did.
    std::optional<bool> endedWhileUp;
    OLAlert{.messageText = u"Pending"_s}.beginSheet(
        journal->window.lock()->window(), [&](AlertResult) { endedWhileUp = Application::runsUserInterface(); });
    ASSERT_TRUE(Application::runsUserInterface());

    // Drops the owning reference; the fixture's own pointer is weak and does not keep the user
    // interface alive.
    userInterface.reset();
    EXPECT_EQ(endedWhileUp, false);
    EXPECT_FALSE(MainMenu::current());
}

// Shared by the prime and keeper cases. No entry has the suffix, as these editions make all their
// parts before a window is shown, while the module editions load the menu first and show the
// window ahead of the interactions.
const QStringList primeOrder{u"window"_s, u"menu"_s, u"first"_s, u"second"_s, u"with window"_s};

INSTANTIATE_TEST_SUITE_P(Editions, ActivationOrder,
                         testing::Values(Case{Edition::PrimeShown, primeOrder, true},
                                         Case{Edition::PrimeHidden, primeOrder, false},
                                         Case{Edition::Keeper, primeOrder, false},
                                         Case{Edition::Module,
                                              {u"menu"_s, u"window"_s, u"first (window shown)"_s,
                                               u"second (window shown)"_s, u"with window (window shown)"_s},
                                              true}),
                         [](const testing::TestParamInfo<Case>& info) { return nameOf(info.param.edition); });

} // namespace
} // namespace ol::test
