#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sms_invitation/OLSMSInviteParticipantsWindowController.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "dialogs/sms_invitation/SMSPromotePopoverViewController.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

namespace ol::test {

namespace {

using namespace L10nGlobal;
using namespace testing;

TEST(PhoneNumberFormatter, KeepsPlusAndDigitsAndWantsAKnownCountry)
{
    const OLSMSInviteParticipantsPhoneNumberFormatter formatter({u"+44"_s, u"+1"_s});
    const QString complaint = IDS_SEND_SMS_INVITE_INVALID_COUNTRY_CODE_TITLE;
    const std::pair<QString, tl::expected<QString, QString>> cases[] = {
        {u""_s, u""_s},
        {u"+"_s, u"+"_s},
        {u"+99"_s, u"+99"_s},
        {u"+1 (2) 3x"_s, u"+123"_s},
        {u"0770"_s, tl::unexpected(complaint)},
        {u"+44+1"_s, tl::unexpected(complaint)},
        {u"+99 1"_s, tl::unexpected<QString>(u"+99 1 "_s + complaint)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(formatter.getObjectValue(text) == expected) << text.toStdString();

    EXPECT_EQ(formatter.stringForObjectValue(u"+123"_s), u"+1 23"_s);
    EXPECT_EQ(formatter.stringForObjectValue(u"+99"_s), u"+99"_s);
}

struct RecordingInvitation : sample::SampleSMSInvitationViewModel {
    using SampleSMSInvitationViewModel::SampleSMSInvitationViewModel;

    void sendInvite(const QString& text, Callback<void(const SendResult&)> completion) override
    {
        sent.append(recipientText.get() + u' ' + text);
        SampleSMSInvitationViewModel::sendInvite(text, completion);
    }
    void connectToSession() override { ++connections; }

    QStringList sent;
    int connections = 0;
};

class SMSInvitationTest : public UiTest {
protected:
    QLineEdit* field() { return findField(controller->window()); }

    void sendTo(const QString& number)
    {
        typeInto(field(), number);
        click(controller->window(), IDS_SEND);
    }

    const std::shared_ptr<RecordingInvitation> viewModel =
        make<RecordingInvitation>(u"s1"_s, OLPListServiceCaseTypes::Vantor);
    int closeCallbacks = 0;
    const std::shared_ptr<OLSMSInviteParticipantsWindowController> controller =
        make<OLSMSInviteParticipantsWindowController>(viewModel, QIcon(), u"Join"_s, sample::messageBoxFactory(),
                                                      [this] { ++closeCallbacks; });
};

TEST_F(SMSInvitationTest, SendsAndConnectsWhenRunModally)
{
    whileBlocked([&] { sendTo(u"+44 7700-900123"_s); });
    EXPECT_EQ(controller->runModal(), DialogResult::OK);
    EXPECT_THAT(viewModel->sent, ElementsAre(u"+447700900123 Join"_s));
    EXPECT_EQ(viewModel->connections, 1);
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(SMSInvitationTest, AsASheetItConnectsDespiteTheSoftLimit)
{
    OLWindow* parent = stage.show(new QWidget, {600, 500})->window();
    parent->olBeginSheet(controller);
    sendTo(u"+447700900888"_s);
    EXPECT_EQ(shownBox().message, IDS_SEND_SMS_SOFTLIMIT_REACHED_VANTOR());
    EXPECT_EQ(shownBox().sheetParent, controller->window());

    shownBox().press(IDS_OK);
    EXPECT_EQ(parent->attachedSheet(), nullptr);
    EXPECT_EQ(viewModel->connections, 1);
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(SMSInvitationTest, KeepsARejectedNumberAndNeverSendsToTheOneBefore)
{
    viewModel->recipientText.set(u"+447700900123"_s);
    stage.show(controller);
    sendTo(u"07700 900456"_s);
    EXPECT_THAT(viewModel->sent, IsEmpty());
    EXPECT_EQ(field()->text(), u"07700 900456"_s);
    EXPECT_TRUE(shows(controller->window(), IDS_SEND_SMS_INVITE_INVALID_COUNTRY_CODE_TITLE));
}

TEST_F(SMSInvitationTest, OffersAWayOutOfEachFailure)
{
    stage.show(controller);
    sendTo(u"+4477"_s);
    EXPECT_THAT(shownBox().buttons, ElementsAre(IDS_OK()));
    shownBox().pressDefault();

    sendTo(u"+447700900000"_s);
    shownBox().press(IDS_SEND_SMS_TRY_AGAIN_BTN);
    settle();
    shownBox().press(IDS_CANCEL);
    EXPECT_EQ(viewModel->sent.size(), 3);
    EXPECT_EQ(field()->text(), u"+44 7700900000"_s);

    sendTo(u"+447700900999"_s);
    shownBox().press(IDS_SEND_SMS_CONTACT_US_BTN);
    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"mailto:vantor-sales@example.com"_s)));
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_EQ(viewModel->connections, 0);
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(SMSInvitationTest, ChoosesACountryFromTheKeyboard)
{
    stage.show(controller);
    typeInto(field(), u"+44123"_s);
    click(controller->window(), IDS_SEND_SMS_COUNTRY);
    QLineEdit* search = findField(nullptr, IDS_SEARCH);
    typeInto(search, u"united"_s);
    pressKey(search, Qt::Key_Down);
    pressKey(search, Qt::Key_Return);

    EXPECT_TRUE(shows(controller->window(), u"US +1"_s));
    EXPECT_EQ(field()->text(), u"+1 123"_s);
    EXPECT_THAT(viewModel->sent, IsEmpty());
}

TEST_F(SMSInvitationTest, ThePromotionStaysLightAndOpenUntilItIsClosed)
{
    desktop->appearance.set(Appearance::Dark);
    QPushButton* anchor = ui::button(u"Invite"_s);
    stage.show(ui::Page{anchor});
    const auto invitation = sample::sessionCodeInvitationViewModelFactory().newSessionCodeInvitationViewModel();
    const auto popover = SMSPromotePopoverViewController::newPopover(invitation);
    popover->showRelativeToRect({}, anchor, Qt::RightEdge);

    click(anchor);
    ASSERT_TRUE(popover->isShown());
    EXPECT_EQ(Theme::appearanceOf(find<QLabel>(popover->window())), Appearance::Light);

    click(popover->window(), IDS_CLOSE);
    EXPECT_TRUE(invitation->smsPromoteHidden.get());
    EXPECT_FALSE(popover->isShown());
}

} // namespace

} // namespace ol::test
