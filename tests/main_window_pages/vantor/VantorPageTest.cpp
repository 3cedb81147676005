#include "core_ui/controls/OLMouseDownComboBox.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "main_window_pages/PageTexts.h"
#include "main_window_pages/recent_partners/RecentPartnerList.h"
#include "main_window_pages/vantor/OLMainWindowVantorViewControllerFactory.h"
#include "main_window_pages/vantor/VantorPageTexts.h"
#include "tests/main_window_pages/SinglePageTest.h"

#include <QLabel>
#include <QLineEdit>

#include <thread>

namespace ol::test {
namespace {

using namespace L10nGlobal;

class WaitingInvitation : public OLSessionCodeInvitationViewModel {
public:
    void createServiceCaseWithServiceCaseCreatedCallback(Callback<void(const std::optional<QString>&)> createdCallback,
                                                         ErrorCompletion completionCallback) override
    {
        created = std::move(createdCallback);
        completion = std::move(completionCallback);
    }

    void smsPopoverDidShow() override { smsPromoteHidden.set(true); }

    Callback<void(const std::optional<QString>&)> created;
    ErrorCompletion completion;
};

class VantorPageTest : public SinglePageTest {
protected:
    VantorPageTest()
    {
        add(OLMainWindowVantorViewControllerFactory({
            .viewModel = pages->rcViewModelComposition(),
            .mainWindowVantorViewModelFactory = pages->mainWindowVantorViewModelFactory,
            .sessionCodeInviteViewModelFactory = {[this] { return invitation; }},
            .discoveryMediator = services.discoveryMediator,
            .plUtils = services.plUtils,
        }));
    }

    static qsizetype promotions() { return visibleTexts().count(QString(IDS_TABPAGE_VANTOR_INVITE_BUTTON_INFO)); }

    /// The information text, which ends in the video's link.
    QLabel* information() const
    {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        return *std::find_if(labels.cbegin(), labels.cend(), [](const QLabel* label) {
            return label->text().contains(QString(IDS_TABPAGE_VANTOR_VIDEO_LINK_LABEL));
        });
    }

    const std::shared_ptr<WaitingInvitation> invitation = std::make_shared<WaitingInvitation>();
};

TEST_F(VantorPageTest, LosesItsStarWhenSelectedAndOpensItsLinks)
{
    EXPECT_EQ(entry().badgeText(), u"★"_s);
    select();
    EXPECT_EQ(entry().badgeText(), QString());

    QLabel* const info = information();
    QString activated;
    QObject::connect(info, &QLabel::linkActivated, [&activated](const QString& link) { activated = link; });
    focus(info);
    pressKey(info, Qt::Key_Tab);
    pressKey(info, Qt::Key_Return);
    EXPECT_EQ(activated, u"https://www.example.com/help/?topic=1"_s) << "the link carries the video's address";

    click(window, IDS_TABPAGE_VANTOR_PRODUCT_LINK_LABEL);
    EXPECT_THAT(desktop->openedURLs, testing::ElementsAre(QUrl(u"https://www.example.com/help/?topic=1"_s),
                                                          QUrl(u"https://www.example.com/help/?topic=2"_s)));
}

TEST_F(VantorPageTest, TheInformationTextIsInTheLabelColourAndItsLinkInTheAccent)
{
    select();
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
        Theme::setAppearanceOverride(appearance);
        settle();
        const QImage drawn = information()->grab().toImage();
        const QColor ground = drawn.pixelColor(0, 0);
        const QColor ink = strongestInk(drawn, ground);
        const QColor text = Theme::color(ColorRole::Text, information());
        EXPECT_LT(contrast(ink, text), 1.1) << ink.name().toStdString() << " for " << text.name().toStdString();

        const QColor accent = Theme::color(ColorRole::Accent, information());
        bool showsAccent = false;
        for (int y = 0; y < drawn.height() && !showsAccent; ++y) {
            for (int x = 0; x < drawn.width() && !showsAccent; ++x)
                showsAccent = drawn.pixelColor(x, y) == accent;
        }
        EXPECT_TRUE(showsAccent) << "the link is in " << accent.name().toStdString();
    }
    Theme::setAppearanceOverride(std::nullopt);
}

TEST_F(VantorPageTest, ConnectsAbortsAndShowsAFailureAsASheet)
{
    QStringList sessions;
    pages->openSession = [&](const QString& identifier, OLConnectionMode) { sessions.append(identifier); };
    invitation->smsPromoteHidden.set(true);
    select();

    typeInto(findField(window), u"731 204 668"_s);
    pressKey(window, Qt::Key_Return);
    click(window, IDS_ABORT_CONNECTION);
    desktop->advance(sample::SamplePages::connectingTime);
    EXPECT_THAT(sessions, testing::IsEmpty());

    click(window, IDS_CONNECT);
    desktop->advance(sample::SamplePages::connectingTime);
    EXPECT_THAT(sessions, testing::ElementsAre(u"731204668"_s));

    typeInto(findField(window), u"?!"_s);
    pressKey(window, Qt::Key_Return);
    desktop->advance(sample::SamplePages::connectingTime);
    settle();
    EXPECT_EQ(shownBox().sheetParent, window);
    EXPECT_EQ(findField(window)->text(), u"?!"_s);
}

TEST_F(VantorPageTest, ThereIsOnePromotionAtMostAndAClosedOneStaysClosed)
{
    invitation->inviteButtonHidden.set(true);
    select();
    EXPECT_EQ(promotions(), 0);

    for (int time = 0; time < 2; ++time) {
        invitation->inviteButtonHidden.set(false);
        settle();
        EXPECT_EQ(promotions(), 1);
    }

    OLWindow* popover = Application::windows().last();
    const QPoint place = popover->pos();
    popover->move(place + QPoint(40, 40));
    Q_EMIT Application::shared()->didChangeScreenParameters();
    EXPECT_EQ(popover->pos(), place);

    click(window, IDS_TABPAGE_VANTOR_INVITE_BUTTON);
    Q_EMIT Application::shared()->didChangeScreenParameters();
    settle();
    EXPECT_EQ(promotions(), 0);
    EXPECT_TRUE(invitation->smsPromoteHidden());
}

TEST_F(VantorPageTest, LeavesNeitherPanelNorPromotionNorClickMonitorBehind)
{
    select();
    auto* box = find<OLMouseDownComboBox>(window);
    clickAt(box, {box->width() - 10, box->height() / 2});
    ASSERT_TRUE(tryFind<RecentPartnerList>(nullptr));
    ASSERT_EQ(promotions(), 1);

    removePage();
    EXPECT_FALSE(tryFind<RecentPartnerList>(nullptr));
    EXPECT_EQ(promotions(), 0);

    click(window, IDS_ORVALINK_TITLE);
    EXPECT_THAT(desktop->openedURLs, testing::ElementsAre(Addresses::current().website));
}

TEST_F(VantorPageTest, InvitesOnTheMainThreadToACaseThatWasCreated)
{
    select();
    click(window, IDS_TABPAGE_VANTOR_INVITE_BUTTON);

    invitation->created(std::nullopt);
    {
        const NextBox failure;
        invitation->completion(Error{.errorDescription = u"No licence"_s});
        EXPECT_EQ(failure.title, u"No licence"_s);
    }

    std::thread([this] { invitation->created(u"s11-222-333"_s); }).join();
    EXPECT_FALSE(Application::modalWindow());
    bool wasInviting = false;
    whileBlocked([&] {
        wasInviting = tryFind<QAbstractButton>(Application::modalWindow(), IDS_CANCEL) != nullptr;
        Application::abortModal();
    });
    settle();
    EXPECT_TRUE(wasInviting);

    removePage();
    invitation->created(u"s11-222-334"_s);
    settle();
}

} // namespace
} // namespace ol::test
