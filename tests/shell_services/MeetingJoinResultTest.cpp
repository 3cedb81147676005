#include "foundation/CommonTexts.h"
#include "shell_services/MeetingJoinTexts.h"
#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

namespace ol::test {
namespace {

using MeetingJoinResultTest = UiTest;
using Kind = OLMainWindowMeetingJoinError::Kind;

TEST_F(MeetingJoinResultTest, ExplainsEachFailure)
{
    const struct {
        OLMainWindowMeetingJoinError error;
        QString title;
        QString message;
    } cases[] = {
        {{Kind::InvalidMeetingId, u"m123"_s},
         L10nGlobal::IDS_ERROR,
         L10nGlobal::IDS_MAINWINDOW_INVALID_MEETING_ID_NEW_FORMAT_P1(u"m123"_s)},
        {{Kind::LanOnly}, L10nGlobal::IDS_LAN_ONLY_SELECTED, L10nGlobal::IDS_NO_JOIN_MEETING_IN_LAN_ONLY},
        {{Kind{99}}, L10nGlobal::IDS_ERROR, {}},
    };
    for (const auto& [error, title, message] : cases) {
        NextBox alert;
        OLMainWindowMeetingJoinResultHandler::handle(tl::unexpected(error));
        EXPECT_EQ(alert.title, title);
        EXPECT_EQ(alert.message, message);
    }
}

TEST_F(MeetingJoinResultTest, SaysNothingOnSuccess)
{
    OLMainWindowMeetingJoinResultHandler::handle({});
    EXPECT_TRUE(shownBoxes().isEmpty());
}

} // namespace
} // namespace ol::test
