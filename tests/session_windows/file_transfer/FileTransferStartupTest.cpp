/*
 * Checks how the file transfer entry controller turns the answer to a startup request into a
 * window, a refusal box or nothing, and then tests the text input box and the account header on
 * their own. A fake startup keeps the two callbacks it is given, and the test fires them by hand,
 * which lets it choose their order and send them late. A usual run shows the transfer, confirms,
 * and then answers with a result and a view model factory. Late answers must have no effect once
 * the startup was replaced or closed, or the controller is gone.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/windows/Application.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferAccountViewController.h"
#include "session_windows/file_transfer/OLFileTransferInputMessageBox.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "session_windows/file_transfer/OLFileTransferWindowNewController.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

using namespace testing;
using namespace ol::L10nGlobal;

namespace ol::test {
namespace {

using StartupResult = OLFileTransferStartupResult;

struct Startup : OLFileTransferStartupViewModel {
    // Nothing happens by itself here: the request stays pending until a test calls one of the
    // stored callbacks.
    void initializeSession(ResultCallback resultCallback, Callback<void()> confirmationCallback) override
    {
        result = std::move(resultCallback);
        confirm = std::move(confirmationCallback);
    }

    void answer(StartupResult code) const
    {
        // The view model comes as a factory, so one is built only if the receiver asks for it.
        result(code, {[] { return make<sample::SampleFileTransferWindowViewModel>(); }});
    }

    ResultCallback result;
    Callback<void()> confirm;
};

class FileTransferStartupTest : public UiTest {
protected:
    // Leaves the controller waiting for an answer. The reference stays valid when later startups
    // are added, because the vector holds shared pointers and not the objects themselves.
    Startup& startAndWait()
    {
        entry->showFileTransfer();
        startups.back()->confirm();
        return *startups.back();
    }

    // Startups stay here after the controller has dropped them, so their stale callbacks can still
    // be called. The list is declared before the controller, whose factory fills it.
    std::vector<std::shared_ptr<Startup>> startups;
    std::shared_ptr<OLFileTransferUIController> entry = make<OLFileTransferUIController>(
        OLFileTransferStartupViewModelFactory{[this] { return startups.emplace_back(std::make_shared<Startup>()); }},
        sample::messageBoxFactory(), nullptr);
};

TEST_F(FileTransferStartupTest, OpensOneWindowAndStartsAfreshOnceItHasClosed)
{
    startAndWait().answer(StartupResult::Granted);
    EXPECT_THAT(shownBoxes(), IsEmpty());
    // Holding the controller here allows its window to be checked after it has closed.
    const auto first = entry->fileTransferWindowController();
    ASSERT_TRUE(first && first->isWindowVisible());

    entry->showFileTransfer();
    // With a window open, a second request must not begin a new startup. After closing, the count
    // rises to 2.
    EXPECT_EQ(startups.size(), 1u);

    entry->closeFileTransfer();
    EXPECT_FALSE(first->isWindowVisible());
    entry->showFileTransfer();
    EXPECT_EQ(startups.size(), 2u);
}

TEST_F(FileTransferStartupTest, ExplainsEachRefusalInPlaceOfTheWaitBox)
{
    startAndWait().answer(StartupResult::DeniedByAccessControls);
    // Exactly one box is expected, so the refusal must have taken the place of the wait box.
    EXPECT_THAT(shownBoxes(), ElementsAre(Field(&ShownBox::message, IDS_ACCESS_NOCONFIRMATION_TOSTARTFT())));
    shownBox().pressDefault();

    // The same refusal is shown twice: its default button opens no page, and the other button
    // opens one.
    startAndWait().answer(StartupResult::RemotePermissionsMissing);
    shownBox().pressDefault();
    EXPECT_THAT(desktop->openedURLs, IsEmpty());
    startAndWait().answer(StartupResult::RemotePermissionsMissing);
    shownBox().press(u"Learn more"_s);
    EXPECT_THAT(desktop->openedURLs, SizeIs(1));

    // A result of 9 takes down the wait box but brings up neither an explanation nor a window.
    startAndWait().answer(StartupResult(9));
    EXPECT_THAT(shownBoxes(), IsEmpty());
    EXPECT_FALSE(entry->fileTransferWindowController());
}

TEST_F(FileTransferStartupTest, IgnoresAStartupThatWasReplacedClosedOrReleased)
{
    const Startup& replaced = startAndWait();
    // The second request replaces the first while that is still waiting. The one box counted below
    // is the wait box of the second.
    const Startup& closed = startAndWait();
    replaced.confirm();
    replaced.answer(StartupResult::Granted);
    EXPECT_THAT(shownBoxes(), SizeIs(1));

    entry->closeFileTransfer();
    closed.answer(StartupResult::Granted);
    EXPECT_FALSE(entry->fileTransferWindowController());

    const Startup& released = startAndWait();
    // The callbacks outlive the controller here, so they have to cope with its absence.
    entry.reset();
    released.answer(StartupResult::Granted);
    EXPECT_THAT(visibleWidgets(), IsEmpty());
}

TEST_F(FileTransferStartupTest, ShowsNothingWhenTheSessionDoesNotStart)
{
    struct Failing : sample::SampleFileTransferWindowViewModel {
        bool startSession() override { return false; }
    };
    // The result callback is used directly, since answer() would pass a view model that starts
    // normally. The second call passes an empty factory. In both cases the wait box must go as
    // well.
    startAndWait().result(StartupResult::Granted, {[] { return make<Failing>(); }});
    startAndWait().result(StartupResult::Granted, {});
    EXPECT_THAT(visibleWidgets(), IsEmpty());
}

TEST_F(FileTransferStartupTest, AStartupGrantedOnceTheHostHasTornDownShowsNoWindowAndSaysNoneShowed)
{
    // The counter records whether the view model was told that its window showed.
    struct Counting : sample::SampleFileTransferWindowViewModel {
        void windowDidShow() override { ++*shown; }
        std::shared_ptr<int> shown = std::make_shared<int>(0);
    };
    const auto viewModel = make<Counting>();
    Startup& startup = startAndWait();
    // The guard is built and destroyed at once, so its teardown has run before the answer arrives.
    std::optional<Application::UserInterfaceUp>(std::in_place).reset();

    startup.result(StartupResult::Granted, {[viewModel] { return viewModel; }});
    EXPECT_THAT(visibleWidgets(), IsEmpty());
    EXPECT_EQ(*viewModel->shown, 0);
}

using FileTransferDialogTest = UiTest;

TEST_F(FileTransferDialogTest, InputBoxGivesTheTextOnlyWhenConfirmed)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Queued first, because the box below blocks until a key closes it.
        whileBlocked([key] {
            QLineEdit* field = findField(nullptr, u"Name?"_s);
            typeInto(field, u"Plans"_s);
            pressKey(field, key);
        });
        // The old text shows that the box overwrites its result: Return gives Plans, while Escape
        // gives false and an empty string.
        QString result = u"stale"_s;
        EXPECT_EQ(OLFileTransferInputMessageBox(u"Title"_s, u"Name?"_s, result), key == Qt::Key_Return);
        EXPECT_EQ(result, key == Qt::Key_Return ? u"Plans"_s : QString());
    }
    // Without a parent window there is nothing to attach a sheet to, and the call reports that it
    // was not confirmed.
    QString result;
    EXPECT_FALSE(OLFileTransferInputMessageBoxSheet(nullptr, u"Name?"_s, result));
}

TEST_F(FileTransferDialogTest, HeaderFollowsItsAccountAndDropsAPictureThatComesTooLate)
{
    // The temporary view model is gone after this line; the account is held by its own pointer.
    // The second header below gets no account at all.
    const auto account = make<sample::SampleFileTransferWindowViewModel>()->localAccountViewModel;
    const auto pictures = std::make_shared<sample::SampleAccountPictureLoaderFactory>();
    stage.show(make<OLFileTransferWindowNewController>(
        std::make_shared<OLFileTransferAccountViewControllerFactory>(account, pictures),
        std::make_shared<OLFileTransferAccountViewControllerFactory>(nullptr, pictures)));
    settle();
    EXPECT_TRUE(tryFind<OLAccountImageView>(nullptr));
    EXPECT_TRUE(shows(nullptr, IDS_FT_STRING_LOCAL));

    account->isLocalAccount.set(false);
    // Neither update brings a picture. Both arrive before pending work has run, and once it has,
    // no picture may be left and the label must have switched to the remote one.
    account->delegate.lock()->updateAccountPictureWithAccountId(7, std::nullopt);
    account->delegate.lock()->updateAccountPictureWithAccountId(0, std::nullopt);
    settle();
    EXPECT_FALSE(tryFind<OLAccountImageView>(nullptr));
    EXPECT_TRUE(shows(nullptr, IDS_FT_STRING_REMOTE));
}

} // namespace
} // namespace ol::test
