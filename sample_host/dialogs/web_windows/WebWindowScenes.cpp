/*
 * Sets up the windows that are built around web pages, feedback, chat and creative, each as a
 * named scene with sample view models. Most of the work is in reaching a state that the window
 * does not open in, such as a sent form or a sheet on a main window.
 */
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/creative/OLCreativeWindowController.h"
#include "dialogs/feedback/OLFeedbackWindowControllerFactoryImpl.h"
#include "dialogs/web_chat/OLWebChatInformUserErrorHandler.h"
#include "dialogs/web_chat/OLWebChatWindowController.h"
#include "sample_host/dialogs/creative/SampleCreativeViewModel.h"
#include "sample_host/dialogs/feedback/SampleFeedback.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

namespace {

void showFeedback(Stage& stage)
{
    stage.show(
        feedbackWindowControllerFactory()->newFeedbackWindowControllerWithFeedbackType(OLFeedbackType::MainMenu));
}

/// The page sends its form as soon as it is there, and shrinks its window to the thanks.
void showSentFeedback(Stage& stage)
{
    const auto feedback = feedbackViewModelFactory().newFeedbackViewModelWithFeedbackType(OLFeedbackType::MainMenu);
    // The factory returns this one view model whatever type is asked for. The scene needs the same
    // object that the window uses, as it presses the page's button through it below.
    const OLFeedbackViewModelFactory thisOne{[feedback](OLFeedbackType) { return feedback; }};
    stage.show(OLFeedbackWindowControllerFactoryImpl(thisOne, make<SampleGrabbing>())
                   .newFeedbackWindowControllerWithFeedbackType(OLFeedbackType::MainMenu));
    feedback->webViewDataSource->callPageFunction(u"send.click"_s, {});
}

void showChat(Stage& stage)
{
    const auto chat = make<SampleWebChat>();
    // Set before the window is shown, because the page reads it when it loads and would otherwise
    // offer its Invite button.
    chat->offersInvitations = false;
    // The second argument belongs to the chat itself, so errors that the chat reports for its
    // member limit reach this window.
    stage.show(make<OLWebChatWindowController>(chat, chat->informUserViewModel, make<SampleGrabbing>(), nullptr));
}

void showChatError(Stage&)
{
    OLWebChatInformUserErrorHandler::handleError(OLWebChatInformUserError::MemberLimitReached, 25);
}

void showCreative(Stage& stage, const std::shared_ptr<OLWindowController>& mainWindow)
{
    const auto controller = stage.make<OLCreativeWindowController>(make<SampleCreativeViewModel>(mainWindow != nullptr),
                                                                   make<SampleBlockRemoteInputViewModel>(), mainWindow);
    // Nothing here shows the window. Asking for it sets the controller to work, and the scene then
    // waits until the window has become visible by itself.
    controller->window();
    stage.waitUntil([&] { return controller->isWindowVisible(); });
}

const Scenes scenes{
    {u"dialogs/feedback"_s, showFeedback},
    {u"dialogs/feedback/sent"_s, showSentFeedback},
    {u"dialogs/web_chat"_s, showChat},
    {u"dialogs/web_chat/error"_s, showChatError},
    {u"dialogs/creative"_s, [](Stage& stage) { showCreative(stage, nullptr); }},
    {u"dialogs/creative/sheet"_s,
     [](Stage& stage) {
         // The plain page is shown first, and its controller becomes the main window that the
         // creative is given.
         showCreative(stage, stage.show(ui::Page{ui::title(u"Orvalink"_s)}, {720, 500}));
     }},
};

} // namespace

} // namespace ol::sample
