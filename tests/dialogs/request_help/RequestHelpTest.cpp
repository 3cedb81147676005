#include "core_ui/windows/OLWindow.h"
#include "dialogs/request_help/OLRequestHelpWindowController.h"
#include "dialogs/request_help/RequestHelpTexts.h"
#include "foundation/CommonTexts.h"
#include "sample_host/dialogs/request_help/SampleRequestHelpViewModel.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QPlainTextEdit>

namespace ol::test {

namespace {

using namespace L10nGlobal;

class RequestHelpTest : public UiTest {
protected:
    RequestHelpTest() { stage.show(controller); }

    const std::shared_ptr<sample::SampleRequestHelpViewModel> viewModel = make<sample::SampleRequestHelpViewModel>();
    const std::shared_ptr<OLRequestHelpWindowController> controller = make<OLRequestHelpWindowController>(viewModel);
    OLWindow* const window = controller->window();
};

TEST_F(RequestHelpTest, CreatesAndWithdrawsASession)
{
    EXPECT_FALSE(findButton(window, IDS_REQUEST_HELP_START_CHAT)->isEnabled());
    typeInto(find<QPlainTextEdit>(window), u"No sound"_s);
    click(window, IDS_REQUEST_HELP_CONTACT_SUPPORTER);
    EXPECT_EQ(viewModel->sessionDescription.get(), u"No sound"_s);
    EXPECT_TRUE(shows(window, u"s41-908-527"_s));
    EXPECT_TRUE(shows(window, IDS_HELPORA_PROMPTAIDS));
    EXPECT_FALSE(findButton(window, IDS_REQUEST_HELP_CONTACT_SUPPORTER)->isEnabled());
    EXPECT_TRUE(findButton(window, IDS_REQUEST_HELP_START_CHAT)->isEnabled());

    viewModel->withdrawalsLeft = 0;
    NextBox refusal;
    click(window, IDS_REQUEST_HELP_DELETE_SESSION_CODE);
    EXPECT_EQ(refusal.message, IDS_DELETED_TOO_MANY_SESSION_CODES());

    viewModel->withdrawalsLeft = 1;
    click(window, IDS_REQUEST_HELP_DELETE_SESSION_CODE);
    EXPECT_TRUE(shows(window, IDS_CANCEL));
}

TEST_F(RequestHelpTest, KeepsWhatWasTypedThroughAFailureAndEscape)
{
    typeInto(findField(window), u" "_s);
    typeInto(find<QPlainTextEdit>(window), u"No sound"_s);
    NextBox failure;
    click(window, IDS_REQUEST_HELP_CONTACT_SUPPORTER);
    EXPECT_EQ(failure.message, IDS_CHO_REQUEST_PROMPTAID_SESSION_FAILED());

    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(controller->dialogResult(), DialogResult::OK);
    EXPECT_EQ(viewModel->sessionDescription.get(), u"No sound"_s);
}

TEST_F(RequestHelpTest, AFailureShowsAlsoAfterTheWindowHasGone)
{
    std::shared_ptr<OLRequestHelpWindowController> asker;
    const auto askerWindow = [&] {
        if (!asker)
            stage.show(asker = make<OLRequestHelpWindowController>(viewModel));
        return asker->window();
    };
    const std::tuple<const char*, std::function<void()>> cases[]{
        {"contact a supporter",
         [&] {
             typeInto(findField(askerWindow()), u" "_s);
             click(askerWindow(), IDS_REQUEST_HELP_CONTACT_SUPPORTER);
         }},
        {"delete the session code",
         [&] {
             viewModel->sessionActive.set(true);
             viewModel->withdrawalsLeft = 0;
             click(askerWindow(), IDS_REQUEST_HELP_DELETE_SESSION_CODE);
         }},
    };
    for (const auto& [request, ask] : cases) {
        SCOPED_TRACE(request);
        expectLateError(
            LateError::ShowsWhileTheApplicationRuns, ask,
            [&] {
                stage.closeWindows();
                stage.release();
                asker.reset();
            },
            IDS_ERROR);
    }
}

} // namespace

} // namespace ol::test
