/*
 * Takes each of several editions through a short visit with real clicks and keys, from its first
 * window to Ctrl+Q. A test launches its edition on the main thread and passes its steps to
 * `travel`, which runs them on a second thread while the program goes on. What the journeys share
 * is the arrival of a supporter, for which the fixture has steps.
 */
#include "sample_host/shell/LaunchEdition.h"
#include "tests/x11/Journey.h"

namespace ol::test {
namespace {

using sample::Edition;

class EditionJourney : public Journey {
protected:
    void acceptSupporter()
    {
        clickButton(u"Incoming remote control"_s);
        awaitSupporter();
    }

    void awaitSupporter()
    {
        // The name has to appear in the same window as the Leave button, so the same name in
        // another window does not end the wait.
        passTimeUntil(u"the supporter in the session panel"_s, [] {
            const QWidget* leave = tryFind<QAbstractButton>(nullptr, u"Leave"_s);
            return leave && shows(leave->window(), u"Tomas Lind"_s);
        });
    }
};

TEST_F(EditionJourney, TheFirstRunLeadsThroughTheAssistantIntoPrime)
{
    sample::launchEdition(stage, {.edition = Edition::Prime, .firstRun = true});
    travel([this] {
        clickButton(u"Continue"_s);
        awaitFocus(u"Password"_s);
        // The tab moves on to a second field, which takes the same password, and the line break
        // presses Return.
        type(u"secret-enough\tsecret-enough\n"_s);
        clickButton(u"Finish"_s);
        await(u"word of the password"_s, [this] { return desktop->notifications.size() == 1; });
        quit();
    });
}

TEST_F(EditionJourney, KeeperIsControlledFromAfar)
{
    sample::launchEdition(stage, {.edition = Edition::Keeper});
    travel([this] {
        clickButton(u"OK"_s);
        await(u"the notice to close"_s, [] { return !shows(nullptr, u"Keeper is running"_s); });
        acceptSupporter();
        quit();
    });
}

TEST_F(EditionJourney, HelporaLetsASupporterIn)
{
    sample::launchEdition(stage, {.edition = Edition::Helpora});
    travel([this] {
        acceptSupporter();
        quit();
    });
}

TEST_F(EditionJourney, PromptaidAsksForHelpAndGetsIt)
{
    sample::launchEdition(stage, {.edition = Edition::Promptaid});
    travel([this] {
        fillIn(u"Your name"_s, u"Bea"_s);
        clickButton(u"Send request"_s);
        awaitSupporter();
        quit();
    });
}

TEST_F(EditionJourney, MeetgateJoinsAMeeting)
{
    sample::launchEdition(stage, {.edition = Edition::Meetgate});
    travel([this] {
        fillIn(u"Meeting identifier"_s, u"m12345678\n"_s);
        // The nine characters come back in groups of three, m12345678 as m12-345-678, so this text
        // cannot be the one just typed.
        awaitText(u"Meeting m12-345-678"_s);
        quit();
    });
}

} // namespace
} // namespace ol::test
