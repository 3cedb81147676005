/*
 * Drives the invitation window as a user would and checks what reaches the fake desktop. One path
 * types a subject and sends a mail, which shows up as an opened URL; the other ends the dialog
 * from the text message callback, and no URL may open.
 */
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "tests/support/UiTest.h"
#include "ui_base/invitation/OLInviteParticipantsWindowController.h"

#include <QUrlQuery>

namespace ol::test {
namespace {

class InvitationTest : public UiTest {
protected:
    OLWindow* show(OLInviteParticipantsWindowController::SMSInviteCallback smsInvite = {})
    {
        controller =
            make<OLInviteParticipantsWindowController>(std::make_shared<sample::SampleMailInvitationViewModel>(
                                                           u"Invite"_s, QString(), u"Join me"_s, u"mara@example.com"_s),
                                                       smsInvite);
        controller->showWindow();
        return controller->window();
    }

    // Kept here so that a test can still ask about the window after it has closed. It is released
    // before the base fixture looks for leftover objects.
    std::shared_ptr<OLInviteParticipantsWindowController> controller;
};

TEST_F(InvitationTest, MailsWhatWasTypedAndCloses)
{
    OLWindow* window = show();
    EXPECT_FALSE(shows(window, u"Send by text message"_s));

    // Left unescaped, the ampersands would split the query: the subject would read "Q" and a
    // separate bcc entry would appear.
    typeInto(findField(window, u"Subject"_s), u"Q&A&bcc=x"_s);
    click(window, u"Send by e-mail"_s);

    ASSERT_EQ(desktop->openedURLs.size(), 1);
    const QUrlQuery query(desktop->openedURLs.first());
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Q&A&bcc=x"_s);
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"Join me"_s);
    EXPECT_FALSE(controller->isWindowVisible());
}

TEST_F(InvitationTest, TheTextMessageSheetCanEndItWithoutAMail)
{
    // The callback closes the dialog at once, in place of a real sheet.
    OLWindow* window = show([](const auto& invitation) { invitation->closeDialogOK(); });

    click(window, u"Send by text message"_s);

    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_TRUE(desktop->openedURLs.isEmpty());
}

} // namespace
} // namespace ol::test
