/*
 * Shows creatives in two forms, as a page in a window of its own and as a message box with four
 * configurable buttons. Each interaction has room for one at a time, so showing the next one
 * begins by closing the one before. The window is referenced only weakly from here, while the box
 * sits in a slot. Teardown closes whatever is still open.
 */
#include "sessions/main_interactions/OLCreativeUserInteractions.h"

#include "core_ui/controllers/SecondaryWindows.h"
#include "dialogs/creative/OLCreativeWindowController.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/message_boxes/MessageBoxSlot.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {
namespace {

class OLCreativeListenerUserInteractions final : public Object,
                                                 public OLUserInteractions,
                                                 public OLCreativeListenerDelegate {
public:
    OLCreativeListenerUserInteractions(std::shared_ptr<OLCreativeListenerViewModel> viewModel,
                                       OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory,
                                       std::weak_ptr<OLWindowController> mainWindowController)
        : m_viewModel(std::move(viewModel))
        , m_blockRemoteInputViewModelFactory(std::move(blockRemoteInputViewModelFactory))
        , m_mainWindowController(std::move(mainWindowController))
    {
    }

    void showCreativeWithViewModel(std::shared_ptr<OLCreativeViewModel> viewModel) override
    {
        closeCreative();

        const auto creative = make<OLCreativeWindowController>(
            std::move(viewModel), m_blockRemoteInputViewModelFactory.newBlockRemoteInputViewModel(),
            m_mainWindowController);
        // Gives the controller the shared pointer to itself. This class keeps only a weak one and
        // the local pointer ends with this method, so neither would keep the window alive while
        // its page loads.
        creative->setInstance(creative);
        m_creativeWindowController = creative;
        // This starts the load. The window shows itself when the page is there.
        creative->window();
    }

    // The member is emptied before the window is closed, so code that runs during closing, or a
    // second call, finds nothing left to close. The pointer may be empty or expired, as on the
    // first show.
    void closeCreative() override { closeIfOpen(std::exchange(m_creativeWindowController, {})); }

    void teardownUserInteraction() override { closeCreative(); }

private:
    // No method here reads it. Holding it keeps the view model alive as long as the interaction.
    const std::shared_ptr<OLCreativeListenerViewModel> m_viewModel;
    const OLBlockRemoteInputViewModelFactory m_blockRemoteInputViewModelFactory;
    // Weak, so that a waiting interaction does not prolong the life of the main window.
    const std::weak_ptr<OLWindowController> m_mainWindowController;
    std::weak_ptr<OLCreativeWindowController> m_creativeWindowController;
};

class OLCreativeMessageBoxUserInteractions final : public Object,
                                                   public OLUserInteractions,
                                                   public OLCreativeMessageBoxDelegate {
public:
    OLCreativeMessageBoxUserInteractions(std::shared_ptr<OLCreativeMessageBoxViewModel> viewModel,
                                         std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

    void showMessageBoxWithCreativeMessageBoxData(const OLCreativeMessageBoxData& data) override
    {
        m_messageBox.close();

        const auto box = m_messageBoxFactory->newMessageBoxWithTitle(data.title, data.text);
        // Each title is set together with the action of the same button, and all four pairs come
        // from the data unchanged. They have to be in place before show() puts the box on the
        // screen.
        box->setDefaultButtonTitle(data.defaultButton.title);
        box->setDefaultButtonCallback(data.defaultButton.action);
        box->setOtherButtonTitle(data.otherButton.title);
        box->setOtherButtonCallback(data.otherButton.action);
        box->setMiscellaneousButtonTitle(data.miscellaneousButton.title);
        box->setMiscellaneousButtonCallback(data.miscellaneousButton.action);
        box->setAlternateButtonTitle(data.alternateButton.title);
        box->setAlternateButtonCallback(data.alternateButton.action);
        box->setDismissesWithoutAnswer(true);
        m_messageBox.show(box);
    }

    void teardownUserInteraction() override { m_messageBox.close(); }

private:
    const std::shared_ptr<OLCreativeMessageBoxViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    // NoAnswer belongs to none of the four buttons. A box that is closed by teardown or by its
    // successor is thus not taken for a click that would run one of the actions.
    MessageBoxSlot m_messageBox{MessageBoxResult::NoAnswer};
};

} // namespace

std::shared_ptr<OLUserInteractions>
OLCreativeListenerUserInteractionsFactory::newUserInteractionWithMainWindowController(
    const std::shared_ptr<OLWindowController>& mainWindowController)
{
    // The interaction stores the main window controller as a weak pointer, although it arrives
    // here as a shared one.
    return serve<OLCreativeListenerUserInteractions>(m_viewModelFactory.newCreativeListenerViewModel(),
                                                     m_blockRemoteInputViewModelFactory, mainWindowController);
}

std::shared_ptr<OLUserInteractions> OLCreativeMessageBoxUserInteractionsFactory::newUserInteraction()
{
    return serve<OLCreativeMessageBoxUserInteractions>(m_viewModelFactory.newCreativeMessageBoxViewModel(),
                                                       m_messageBoxFactory);
}

} // namespace ol
