/*
 * Checks what becomes of an error that arrives after the page that asked for it has been removed.
 * Each case shows a page, gives a command that fails some time later, takes the page and its
 * windows away, and compares the outcome with the rule for that command. For four commands the
 * user is still told; joining a meeting is silent once its page has gone. The helpers of the
 * fixture build the pages from the sample's view models and shared services.
 */
#include "foundation/CommonTexts.h"
#include "main_window_pages/meeting/MeetingPageTexts.h"
#include "main_window_pages/meeting/OLMainWindowMeetingViewControllerFactory.h"
#include "main_window_pages/partners/OLMainWindowCCDetailViewControllerFactory.h"
#include "main_window_pages/vantor/OLMainWindowVantorViewControllerFactory.h"
#include "main_window_pages/vantor/VantorPageTexts.h"
#include "sample_host/support/Answers.h"
#include "tests/main_window_pages/SinglePageTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

namespace ol::test {
namespace {

using namespace L10nGlobal;

/// Fails to create a service case, some time after it was asked.
class RefusedInvitation : public OLSessionCodeInvitationViewModel {
public:
    // The callback for a created case is dropped unused, since this one never succeeds.
    void createServiceCaseWithServiceCaseCreatedCallback(Callback<void(const std::optional<QString>&)>,
                                                         ErrorCompletion completion) override
    {
        // The completion is copied into the closure, because it is called after this method has
        // returned.
        sample::respond([completion] { completion(Error{.errorDescription = u"No licence for Vantor"_s}); });
    }

    void smsPopoverDidShow() override { smsPromoteHidden.set(true); }
};

class PageLateErrorTest : public SinglePageTest {
protected:
    void showPartners()
    {
        show(OLMainWindowCCDetailViewControllerFactory({.viewModel = pages->ccDetailViewModelComposition(),
                                                        .messageBoxFactory = services.messageBoxFactory,
                                                        .plSelectionMediator = services.plSelectionMediator,
                                                        .discoveryMediator = services.discoveryMediator,
                                                        .plUtils = services.plUtils}));
    }

    void showMeeting()
    {
        // Both start commands are given offline. Hosting is enabled on its own, apart from being
        // online.
        pages->meetings->isOnline.set(false);
        pages->meetings->hostMeetingsEnabled.set(true);
        show(OLMainWindowMeetingViewControllerFactory({.viewModel = pages->meetingViewModelComposition,
                                                       .messageBoxFactory = services.messageBoxFactory,
                                                       .loginMediator = services.loginMediator}));
    }

    void showVantor()
    {
        show(OLMainWindowVantorViewControllerFactory({
            .viewModel = pages->rcViewModelComposition(),
            .mainWindowVantorViewModelFactory = pages->mainWindowVantorViewModelFactory,
            .sessionCodeInviteViewModelFactory = {[] { return std::make_shared<RefusedInvitation>(); }},
            .discoveryMediator = services.discoveryMediator,
            .plUtils = services.plUtils,
        }));
    }

    void connectToMailRelay() const
    {
        // Selecting through the mediator makes the entry current in the outline, once the events
        // have run. The double click can then aim at the current row without knowing where it is.
        services.plSelectionMediator->selectPLItemWithIdentifier(
            pages->account->entryNamed(u"Mail relay"_s)->identifier);
        settle();
        auto* outline = find<QTreeView>(window);
        // visualRect is in the coordinates of the viewport, so the click has to go there and not
        // to the tree view itself.
        doubleClickAt(outline->viewport(), outline->visualRect(outline->currentIndex()).center());
    }

    void joinAMeetingThatIsNone() const
    {
        // showMeeting has left the page offline. Going online first makes the text the thing that
        // is wrong.
        pages->meetings->isOnline.set(true);
        typeInto(find<QComboBox>(window)->lineEdit(), u"not a meeting"_s);
        click(window, IDS_JOIN);
    }
};

TEST_F(PageLateErrorTest, ALateErrorShowsByTheRuleOfItsCommandAfterThePageHasGone)
{
    // The functions are stored and run later, in the loop. They capture the fixture and not the
    // window, so each click goes to the window that is there at that time.
    const struct {
        const char* command;
        std::function<void()> showPage;
        std::function<void()> ask;
        LateError rule;
        QString title;
    } cases[]{
        {"connect to a partner", [this] { showPartners(); }, [this] { connectToMailRelay(); },
         LateError::ShowsWhileTheApplicationRuns, u"Mail relay is offline"_s},
        {"start a presentation", [this] { showMeeting(); }, [this] { click(window, IDS_TABPAGE_MEETING_PRESENTATION); },
         LateError::ShowsWhileTheApplicationRuns, u"The meeting could not start"_s},
        {"start a video call", [this] { showMeeting(); }, [this] { click(window, IDS_TABPAGE_MEETING_VIDEO_CALL); },
         LateError::ShowsWhileTheApplicationRuns, u"The meeting could not start"_s},
        {"invite to a Vantor case", [this] { showVantor(); },
         [this] { click(window, IDS_TABPAGE_VANTOR_INVITE_BUTTON); }, LateError::ShowsWhileTheApplicationRuns,
         u"No licence for Vantor"_s},
        {"join a meeting", [this] { showMeeting(); }, [this] { joinAMeetingThatIsNone(); },
         LateError::ShowsOnlyWhileItsAskerIsThere, IDS_ERROR},
    };
    for (const auto& [command, showPage, ask, rule, title] : cases) {
        SCOPED_TRACE(command);
        // Needed in each round, because the round before has closed its windows.
        showPage();
        // The removal is passed as a function, so that expectLateError can place it between the
        // command and its error.
        expectLateError(
            rule, ask,
            [this] {
                // The page, the windows and what the stage holds all go, so that none of them is
                // left as the asker. An error that still shows has to be carried by the command.
                removePage();
                stage.closeWindows();
                stage.release();
            },
            title);
    }
}

} // namespace
} // namespace ol::test
