/*
 * Opens and ends sessions of each listed kind over and over and checks that nothing piles up. A
 * few rounds first fill the caches, then objects, windows and heap are measured, more rounds
 * follow, and the figures are compared. openAndClose() has to clear what a round leaves by design,
 * such as notifications and cached pixmaps, or it would count as growth.
 */
#include "core_ui/windows/Application.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/support/SampleSupportSessions.h"
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"
#include "sessions/file_transfer/SendFileUISessions.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QPixmapCache>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ol::test {
namespace {

using namespace sample;
using namespace std::chrono_literals;

qint64 bytesInUse()
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer brings its own allocator, whose blocks glibc's figures do not include.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks and are counted in
    // hblkhd.
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

struct Host {
    std::shared_ptr<SampleConnections> connections = make<SampleConnections>();
    std::shared_ptr<SampleSupportSessions> support = make<SampleSupportSessions>(make<SamplePreferencesMediator>());
};

struct Kind {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture and get what they need
    // from the Host.
    void (*open)(Host&);
    /// Long enough to get through any waiting room.
    std::chrono::milliseconds duration = 200ms;
};

// googletest finds this by argument lookup and builds the test names from it. The names must
// therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* stream)
{
    *stream << kind.name;
}

void receiveFiles(Host&)
{
    // Uses the session class directly, without the sample host. The local is its last owner here,
    // so it goes when the function returns.
    const auto session = make<OLSendFileServerUISession>();
    session->runningSessionAdded({{&make<OLSendFileConnectorViewModel>}}, [] {});
    session->teardownUISession();
}

const Kind kinds[] = {
    {"OutgoingRemoteControl", [](Host& host) { host.connections->controlComputer(); }, 2200ms},
    {"IncomingRemoteControl", [](Host& host) { host.connections->acceptRemoteControl({}); }},
    {"AwaitedSupporter", [](Host& host) { host.connections->waitForSupporter({}); },
     SampleConnections::timeUntilSupporterConnects},
    {"OutgoingFileTransfer", [](Host& host) { host.connections->transferFiles(); }},
    {"IncomingFileTransfer", [](Host& host) { host.connections->acceptFileTransfer({}); }},
    {"SendingFiles", [](Host& host) { host.connections->sendFiles({}, 1); }},
    {"ReceivingFiles", receiveFiles},
    {"Support", [](Host& host) { host.support->openSupportSession(u"Jonas"_s); }},
    {"SupportWithScreen", [](Host& host) { host.support->openScreenSharingSession(u"Jonas"_s); }},
    {"ScreenOnly", [](Host& host) { host.support->openScreenOnlySession(u"Jonas"_s); }},
    {"AugmentedReality", [](Host& host) { host.support->openAugmentedRealitySession(u"Jonas"_s); }},
    {"Recording", [](Host& host) { host.support->playRecording(u"Monday.olrec"_s); }},
};

class SessionCycles : public UiTest, public testing::WithParamInterface<Kind> {
protected:
    // Nobody here calls finishLoading(), so pages must finish loading by themselves.
    SessionCycles() { webEngine->finishesLoads = true; }

    void openAndClose(int times)
    {
        for (int i = 0; i < times; ++i) {
            GetParam().open(m_host);
            settle();
            desktop->advance(GetParam().duration);
            settle();
            m_host.connections->endAll();
            m_host.support->endAllSessions();
            settle();
            // Notifications outlast their session and would otherwise add up from round to round.
            while (!desktop->notifications.isEmpty())
                desktop->dismissNotification();
            // Lets timers that are still pending after the end run out, so they hold nothing when
            // the counts are taken.
            desktop->advance(1min);
        }
        log.clear();
        QPixmapCache::clear();
    }

    static std::map<std::string, qsizetype> census()
    {
        // The names show in a failed comparison which of the counts has changed.
        return {{"objects", Object::liveObjects().size()},
                {"widgets", QApplication::allWidgets().size()},
                {"windows", Application::windows().size()},
                {"native windows", QGuiApplication::allWindows().size()},
                {"children of the application", qApp->findChildren<QObject*>().size()}};
    }

private:
    Host m_host;
};

// OL_SESSION_CYCLES=200 is the long form.
TEST_P(SessionCycles, LeaveNothingBehind)
{
    // Gives 0 when the variable is unset or not a number; that and negative values lead to the
    // default of 10.
    const int asked = qEnvironmentVariableIntValue("OL_SESSION_CYCLES");
    const int cycles = asked > 0 ? asked : 10;
    // The caches of fonts and icons fill in the first rounds. Freed blocks that the allocator keeps at hand count as
    // in use, and come to as much as 240 KiB.
    constexpr qint64 leeway = 256 * 1024;
    openAndClose(3);
    // Taken before the bytes are read, so the memory of this map is already part of the starting
    // figure.
    const auto before = census();
    const qint64 bytesBefore = bytesInUse();

    openAndClose(cycles);

    // Read before census() builds another map below. The value is signed, so a heap that has
    // shrunk passes too.
    const qint64 growth = bytesInUse() - bytesBefore;
    RecordProperty("growth", std::to_string(growth));
    EXPECT_EQ(census(), before);
    EXPECT_LT(growth, leeway);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SessionCycles, testing::ValuesIn(kinds), testing::PrintToStringParamName());

} // namespace
} // namespace ol::test
