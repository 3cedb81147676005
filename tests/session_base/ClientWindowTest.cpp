/*
 * Drives a client window through the content type of its view model and checks which content it
 * holds, when it becomes visible and how closing it ends the session. Factories, tied to one
 * content type apiece, give the window contents that append their title and the calls they receive
 * to one shared trail, so the order can be compared across contents. A test sets the content type
 * before or after handing the view model and the factories to the window. The questions asked on
 * closing are answered by a box handler that has to be in place before the close.
 */
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_base/OLLeaveSessionController.h"
#include "session_base/client_window/OLClientWindow.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

namespace ol::test {

namespace {

using enum OLClientWindowContentType;
using testing::ElementsAre;

/// Writes down what its window does to it.
class Content : public OLClientWindowContent, public OLClientWindowToolbarController {
public:
    Content(const QString& name, QStringList& trail)
        : m_trail(trail)
    {
        setTitle(name);
    }

    void setupViewController() override { note(u"setup"_s); }
    void teardownViewController() override { note(u"teardown"_s); }
    std::shared_ptr<OLClientWindowToolbarController> toolbarController() const override
    {
        // The content serves as its own toolbar controller. The cast is needed because this method
        // is const while the pointer it returns is not.
        return sharedFrom(const_cast<Content*>(this));
    }
    void activateWithWindow(OLWindow*) override { note(u"activate"_s); }
    void deactivateWithWindow(OLWindow*) override { note(u"deactivate"_s); }
    OLToolbarItem* findToolbarItemInToolbarWithIdentifier(const QString&) const override { return nullptr; }

private:
    void note(const QString& event) { m_trail << title() + u' ' + event; }

    QStringList& m_trail;
};

struct Factory : OLClientWindowContentViewControllerFactory {
    OLClientWindowContentType contentType() const override { return type; }
    std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool) override { return newContent(); }

    OLClientWindowContentType type = None;
    Callback<std::shared_ptr<OLClientWindowContent>()> newContent;
};

class ClientWindowTest : public UiTest {
protected:
    std::shared_ptr<Factory> factory(OLClientWindowContentType type, const QString& name = {})
    {
        auto made = make<Factory>();
        made->type = type;
        // Without a name `newContent` stays unset. That stands for a type that has a factory but
        // gets no content from it.
        if (!name.isEmpty())
            made->newContent = [this, name] { return make<Content>(name, trail); };
        return made;
    }

    void open(const ClientWindowContentFactories& factories)
    {
        window->setClientWindowContentViewModel(
            viewModel, factories,
            OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(session->leaveSessionViewModelFactory(),
                                                                         sample::messageBoxFactory()));
    }

    // Sets the type before the window receives the view model, so the window has to take up a
    // value that is already there and not only later changes.
    void openRunning()
    {
        viewModel->contentType.set(RemoteControlClient);
        open({factory(RemoteControlClient, u"client"_s)});
    }

    // Declared before the window and so destroyed after it: contents write here through a
    // reference for as long as the window holds them.
    QStringList trail;
    const std::shared_ptr<sample::SampleSession> session = make<sample::SampleSession>();
    const std::shared_ptr<OLClientWindowContentViewModel> viewModel = make<OLClientWindowContentViewModel>();
    const std::shared_ptr<OLClientWindow> window = make<OLClientWindow>();
};

TEST_F(ClientWindowTest, FollowsTheContentTypeAndShowsItselfOnceItHasContent)
{
    open({factory(RemoteControlWaitingRoom, u"room"_s), factory(RemoteControlClient, u"client"_s),
          factory(SessionPlayer)});
    // The two values fail in different ways: SessionPlayer has a factory that yields no content,
    // while 99 matches no factory at all. Neither may bring up an empty window.
    for (const auto withoutContent : {SessionPlayer, OLClientWindowContentType(99)})
        viewModel->contentType.set(withoutContent);
    EXPECT_FALSE(window->isWindowVisible());

    viewModel->contentType.set(RemoteControlWaitingRoom);
    EXPECT_TRUE(window->isWindowVisible());
    viewModel->contentType.set(RemoteControlClient);
    // Setting the same type again must not rebuild the content; the trail below has "client
    // activate" only once.
    viewModel->contentType.set(RemoteControlClient);
    EXPECT_EQ(window->window()->title(), u"client"_s);

    // The second reset finds nothing to tear down, and after a reset the window no longer follows
    // the view model. So the change to the waiting room adds no second "room activate".
    window->resetClientWindowContent();
    window->resetClientWindowContent();
    viewModel->contentType.set(RemoteControlWaitingRoom);
    // The room is deactivated and torn down before the client is activated, so two contents are
    // never active together.
    EXPECT_THAT(trail,
                ElementsAre(u"room activate"_s, u"room setup"_s, u"room deactivate"_s, u"room teardown"_s,
                            u"client activate"_s, u"client setup"_s, u"client deactivate"_s, u"client teardown"_s));
}

TEST_F(ClientWindowTest, GivenContentIsKeptWithoutShowingTheWindow)
{
    open({});
    window->setClientWindowContentViewController(make<Content>(u"given"_s, trail));
    // No factory matches, as the list is empty. The given content therefore stays, with neither
    // "deactivate" nor "teardown" in the trail.
    viewModel->contentType.set(RemoteControlClient);
    EXPECT_FALSE(window->isWindowVisible());
    EXPECT_THAT(trail, ElementsAre(u"given activate"_s, u"given setup"_s));
}

TEST_F(ClientWindowTest, TheUsersCloseAsksAndLeavesEvenIfACloseCallbackResetsTheWindow)
{
    openRunning();
    // This resets the window in the middle of its own close. The session must still be left
    // afterwards, although the content is already gone by then.
    window->registerForWindowClose([this] { window->resetClientWindowContent(); });
    {
        // Escape counts as a refusal: window and session both stay, and the same window can be
        // asked to close again.
        const NextBox question([](const ShownBox& box) { box.pressEscape(); });
        window->window()->performClose();
    }
    EXPECT_TRUE(window->isWindowVisible());
    EXPECT_FALSE(session->hasLeft());

    const NextBox question(u"End session"_s);
    window->window()->performClose();
    EXPECT_FALSE(window->isWindowVisible());
    EXPECT_FALSE(window->clientWindowContent());
    EXPECT_TRUE(session->hasLeft());
}

TEST_F(ClientWindowTest, TeardownNeitherAsksNorLeavesAndEndsAnOpenQuestion)
{
    int closes = 0;
    openRunning();
    window->registerForWindowClose([&] { ++closes; });
    // The open question is answered by tearing its window down, twice over. Four calls in all, two
    // resets and two closes, may run the close callback once, and none of them counts as the
    // user's consent to leave.
    const NextBox question([this](const ShownBox&) {
        for (int time = 0; time < 2; ++time) {
            window->resetClientWindowContent();
            window->close();
        }
    });
    window->window()->performClose();

    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(session->hasLeft());
    EXPECT_FALSE(window->isWindowVisible());
}

} // namespace

} // namespace ol::test
