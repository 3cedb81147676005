#include "core_ui/windows/Application.h"
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "sample_host/shell/editions/SampleModuleHost.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "sample_host/support/Answers.h"
#include "tests/shell/faults/HostEvents.h"
#include "tests/support/NothingShows.h"
#include "tests/support/UiTest.h"

// Each walk is a test of its own, named after its seed. This repeats the one called Keeper_seed_17:
//
//     OL_WALK_SEED=17 OL_WALK_TRACE=1 shell_tests --gtest_filter='*EditionWalk*Keeper*'
//
// OL_WALK_STEPS sets the steps for each edition, and so how many seeds follow. scripts/walk runs many of them.
//
// The program ends as a host ends it: when the walk is over, when it quits through the application, or now and then
// on its own, it tears its user interface down. It releases it at once, or only after a minute of late answers. From
// teardown on nothing may show, and after release neither.

namespace ol::test {
namespace {

using namespace sample;
using namespace std::chrono_literals;

constexpr int stepsPerSeed = 200;

void startPrime(Stage& stage, RandomWalk& walk)
{
    const auto prime = make<SamplePrime>();
    prime->start(stage);
    addEditionEvents(walk, prime->userInterface, prime->outsideEvents);
    addPartnerEvents(walk, prime->connections);
    addPrimeEvents(walk, prime);
}

template <auto start>
void startModule(Stage& stage, RandomWalk& walk)
{
    const auto host = make<SampleModuleHost>();
    std::invoke(start, *host, stage);
    host->userInterface->applicationDidBecomeActive();
    addEditionEvents(walk, host->userInterface, host->outsideEvents);
    addPartnerEvents(walk, host->connections);
}

void startFirstRun(Stage& stage, RandomWalk& walk)
{
    const bool isKeeper = walk.below(2);
    showSetupAssistant(stage, isKeeper ? Edition::Keeper : Edition::Prime,
                       answeredOnce([&stage, &walk, isKeeper](const std::optional<QString>&) {
                           isKeeper ? startModule<&SampleModuleHost::startKeeper>(stage, walk)
                                    : startPrime(stage, walk);
                       }));
}

struct Program {
    std::string name;
    void (*start)(Stage&, RandomWalk&);
};

const Program programs[] = {
    {"Prime", startPrime},
    {"Keeper", startModule<&SampleModuleHost::startKeeper>},
    {"Helpora", startModule<&SampleModuleHost::startHelpora>},
    {"Promptaid", startModule<&SampleModuleHost::startPromptaid>},
    {"Meetgate", startModule<&SampleModuleHost::startMeetgate>},
    {"FirstRun", startFirstRun},
};

void PrintTo(const Program& program, std::ostream* stream)
{
    *stream << program.name;
}

/// The command that repeats the test that runs now.
std::string repeatCommand(unsigned seed)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return "It repeats with: OL_WALK_SEED=" + std::to_string(seed) + " OL_WALK_TRACE=1 shell_tests --gtest_filter='"
           + test->test_suite_name() + "." + test->name() + "'";
}

class EditionWalk : public UiTest, public testing::WithParamInterface<std::tuple<Program, unsigned>> {
protected:
    EditionWalk()
    {
        webEngine->finishesLoads = true;
        // So that a walk goes the same way alone as after others in the same process.
        forgetMonitorNoteAnswer();
    }
    ~EditionWalk() override { setAnswerTiming(AnswerTiming::NextTurn); }

    /// Walks one program from its start to its end, and gives the steps taken.
    int walkProgram(RandomWalk& walk, int steps)
    {
        m_hasQuit = m_releasesLate = false;
        const int taken = walk.run({.open = [&](Stage& programStage) { open(programStage, walk); }}, steps, [&] {
            if (m_releasesLate) {
                walk.trace(u"late answers come"_s);
                desktop->advance(1min);
                settle();
            }
        });
        Application::setTerminateHandler([] {});
        m_nothingShows.reset();
        return taken;
    }

    const std::string repeat = repeatCommand(std::get<unsigned>(GetParam()));

private:
    void open(Stage& programStage, RandomWalk& walk)
    {
        setAnswerTiming(AnswerTiming(walk.below(3)));
        desktop->hasPermissionChecks.set(walk.below(2));
        desktop->hasTouchBar.set(walk.below(2));
        addDesktopEvents(walk, *desktop);

        // Both come in the middle of whatever is going on, be it a click or a modal loop.
        const auto quit = [this, &walk, &programStage] { this->quit(walk, programStage); };
        Application::setTerminateHandler(quit);
        walk.setQuit(quit);
        walk.addHostEvent(u"the host may tear down"_s, [&walk, quit] {
            if (walk.below(6) == 0)
                quit();
        });
        std::get<Program>(GetParam()).start(programStage, walk);
    }

    /// As a host ends: it tears its user interface down, and releases it either at once or after it has answered
    /// what was pending. From teardown on, nothing shows.
    void quit(RandomWalk& walk, Stage& programStage)
    {
        if (std::exchange(m_hasQuit, true))
            return;
        m_releasesLate = walk.below(2);
        walk.trace(m_releasesLate ? u"the host tears down, and releases later"_s : u"the host tears down"_s);
        programStage.closeWindows();
        m_nothingShows.emplace(*desktop, "after the host had torn its user interface down. " + repeat);
        if (!m_releasesLate)
            programStage.release();
        walk.stop();
    }

    bool m_hasQuit = false;
    bool m_releasesLate = false;
    std::optional<NothingShows> m_nothingShows;
};

TEST_P(EditionWalk, Survives)
{
    SCOPED_TRACE(repeat);
    Watchdog watchdog(repeat, *desktop);
    std::mt19937 seeds(std::get<unsigned>(GetParam()));
    // The program starts again whenever it has ended.
    for (int left = stepsPerSeed; left > 0 && !HasFailure();) {
        RandomWalk walk(*desktop, seeds(), watchdog);
        const int taken = walkProgram(walk, left);
        ASSERT_GT(taken, 0) << "The program shows nothing";
        left -= taken;
        watchdog.feed();

        // Late answers find the program gone, and show nothing.
        const NothingShows afterTheProgram(*desktop, "after the program had gone. " + repeat);
        desktop->advance(1min);
        settle();
        Application::closeAllWindows();
    }
}

auto seedsToWalk()
{
    const unsigned first = RandomWalk::seedOr(1);
    return testing::Range(first, first + (RandomWalk::stepsOr(stepsPerSeed) + stepsPerSeed - 1) / stepsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWalk, testing::Combine(testing::ValuesIn(programs), seedsToWalk()),
                         [](const auto& test) {
                             return std::get<Program>(test.param).name + "_seed_"
                                    + std::to_string(std::get<unsigned>(test.param));
                         });

} // namespace
} // namespace ol::test
