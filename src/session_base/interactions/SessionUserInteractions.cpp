/*
 * Answers a session's connectors with message boxes: where to save a recording, whether to allow
 * one, whether to ask for control, and what message has come in. The factories at the end pass a
 * new view model and the message box factory to `serve`, along with the interaction class to use.
 * Requests arrive through the delegate methods, and answers go back through the `reply` callbacks.
 * Three of the classes share a base that tracks its boxes and closes them at teardown; the one for
 * saving recordings does not.
 */
#include "session_base/interactions/SessionUserInteractions.h"

#include "core_ui/desktop/Desktop.h"
#include "session_base/SessionBaseTexts.h"
#include "session_base/interactions/ConnectorPrompts.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace {

QString nameOrPartner(const QString& displayName)
{
    return displayName.isEmpty() ? QString(IDS_WIDGET_SESSIONLIST_UNNAMED) : displayName;
}

/// Depends on no interaction. A cancelled file panel leads back to the question, so that only Discard loses a
/// recording.
void askToSave(const std::shared_ptr<OLMessageBoxFactory>& boxes, const SavePanel& panel, bool isModal,
               const Callback<void(const std::optional<QUrl>&)>& reply)
{
    const auto box = boxes->newMessageBoxWithTitle(IDS_SAVE_RECORDING_TITLE, IDS_SAVE_RECORDING_MESSAGE);
    box->setDefaultButtonTitle(IDS_SAVE);
    box->setAlternateButtonTitle(IDS_SAVE_RECORDING_DISCARD);
    // Captures by copy, because a box that is not modal can be answered after this function has
    // returned. A cancelled panel calls the function again with the same arguments, which makes a
    // new box; `reply` runs only once a place has been chosen or the result is other than Default.
    box->setMessageBoxCallback([=](MessageBoxResult result) {
        if (result != MessageBoxResult::Default)
            reply(std::nullopt);
        else if (const auto choice = Desktop::current().runSavePanel(panel))
            reply(choice->url);
        else
            askToSave(boxes, panel, isModal, reply);
    });
    if (isModal)
        box->showMessageBoxModal();
    else
        box->showMessageBox();
}

/// Has one question and a few notices open at most, and none once it has been torn down.
class PromptingUserInteractions : public ConnectorPrompts {
public:
    using ConnectorPrompts::ConnectorPrompts;
    // Closes the boxes while the base still holds the connector's view model, which is released
    // only after this body and the members here are done.
    ~PromptingUserInteractions() override { closeBoxes(); }

    void teardownUserInteraction() override
    {
        // Set before the boxes close: a reply that runs meanwhile could bring a new request, and
        // that must find the interaction torn down already.
        m_isTornDown = true;
        closeBoxes();
    }

protected:
    /// `box` is a `newQuestion` with this reply.
    void ask(const std::shared_ptr<OLMessageBox>& box, const Callback<void(bool)>& reply)
    {
        // After teardown the connector still gets its answer, a no, instead of waiting for a box
        // that is not shown.
        if (m_isTornDown)
            reply(false);
        else
            m_question.show(box);
    }

    void tell(const QString& title, const QString& message)
    {
        if (m_isTornDown)
            return;
        // Notices whose box is gone no longer count towards the limit.
        m_notices.removeIf([](const auto& notice) { return notice.expired(); });
        // With five left, the oldest is closed and four remain, so the new one makes five again.
        // Testing for equality is enough, as a call adds one notice at most.
        if (m_notices.size() == maximumNotices)
            closeMessageBox(m_notices.takeFirst(), MessageBoxResult::Default);
        const auto box = newBox(title, message);
        m_notices.append(box);
        box->showMessageBox();
    }

private:
    /// So that a partner cannot bury the screen in boxes.
    static constexpr qsizetype maximumNotices = 5;

    void closeBoxes()
    {
        m_question.close();
        // The member is emptied before the loop, so that nothing set off by closing a box can
        // change the list being walked.
        for (const auto& notice : std::exchange(m_notices, {}))
            closeMessageBox(notice, MessageBoxResult::Default);
    }

    // Alternate matters here: `newQuestion` turns Default into a yes, so a question closed by the
    // program would otherwise count as agreed.
    MessageBoxSlot m_question{MessageBoxResult::Alternate};
    QList<std::weak_ptr<OLMessageBox>> m_notices;
    bool m_isTornDown = false;
};

// Does not use the base that tracks boxes, so the save question is not closed from here when the
// interaction ends. `askToSave` works on copies and can still reply then.
class SessionRecordingUserInteractions : public ConnectorPrompts, public OLSessionRecordingConnectorDelegate {
public:
    SessionRecordingUserInteractions(std::shared_ptr<void> viewModel,
                                     std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                     Callback<bool()> shouldRunModal, QString extension)
        : ConnectorPrompts(std::move(viewModel), std::move(messageBoxFactory))
        , m_shouldRunModal(std::move(shouldRunModal))
        , m_extension(std::move(extension))
    {
    }

    void askWhereToSaveRecording(const QString& suggestedName,
                                 Callback<void(const std::optional<QUrl>&)> reply) override
    {
        // The name is usually made from the partner's.
        const SavePanel panel{.suggestedName = safeFileName(suggestedName),
                              .formats = {{IDS_SAVE_RECORDING_FORMAT_P1(m_extension), m_extension}}};

        // The mode is read once for each request and passed on, so a question that returns after a
        // cancelled panel is shown in the same way.
        askToSave(messageBoxFactory(), panel, m_shouldRunModal(), reply);
    }

    void showRecordingError(const Error& error) override
    {
        messageBoxFactory()->newMessageBoxWithError(error)->showMessageBox();
    }

private:
    const Callback<bool()> m_shouldRunModal;
    const QString m_extension;
};

class ConfirmRecordingUserInteractions : public PromptingUserInteractions, public OLConfirmRecordingConnectorDelegate {
public:
    using PromptingUserInteractions::PromptingUserInteractions;

    void confirmRecording(const QString& displayName, int timerSeconds, Callback<void(bool)> reply) override
    {
        const auto box = newQuestion(IDS_CONFIRM_RECORDING_TITLE_P1(nameOrPartner(displayName)),
                                     IDS_CONFIRM_RECORDING_MESSAGE, reply);
        box->setDefaultButtonTitle(IDS_ALLOW);
        box->setAlternateButtonTitle(IDS_DENY);
        // Tied to the button that denies, whose result `newQuestion` turns into false, so that a
        // lapse of time is no consent.
        box->setTimerButton(MessageBoxResult::Alternate);
        box->setTimerSeconds(timerSeconds);
        box->setDismissesWithoutAnswer(true);
        box->setBlockedForRemoteInput(true);
        ask(box, reply);
    }
};

class ControlRemoteUserInteractions : public PromptingUserInteractions, public OLControlRemoteOLConnectorDelegate {
public:
    using PromptingUserInteractions::PromptingUserInteractions;

    void confirmRequestForControl(const QString& displayName, Callback<void(bool)> reply) override
    {
        const auto box = newQuestion(IDS_CONTROL_REMOTE_APP_TITLE_P1(nameOrPartner(displayName)),
                                     IDS_CONTROL_REMOTE_APP_MESSAGE, reply);
        box->setDefaultButtonTitle(IDS_CONTROL_REMOTE_APP_ASK);
        box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        ask(box, reply);
    }

    void controlDenied(const QString& displayName) override
    {
        tell(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION,
             IDS_CONTROL_REMOTE_APP_DENIED_P1(nameOrPartner(displayName)));
    }
};

class ReceivedMessageBoxUserInteractions : public PromptingUserInteractions,
                                           public OLReceivedMessageBoxConnectorDelegate {
public:
    using PromptingUserInteractions::PromptingUserInteractions;

    void showReceivedMessage(const QString& title, const QString& message) override
    {
        tell(title.isEmpty() ? QString(IDS_INFORMATION) : title, message);
    }
};

} // namespace

OLSessionRecordingUserInteractionsFactory::OLSessionRecordingUserInteractionsFactory(
    OLSessionRecordingConnectorViewModelFactory viewModelFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, Callback<bool()> shouldDialogRunModalCallback,
    QString sessionRecordingExtension)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_shouldDialogRunModal(std::move(shouldDialogRunModalCallback))
    , m_extension(std::move(sessionRecordingExtension))
{
}

std::shared_ptr<OLUserInteractions> OLSessionRecordingUserInteractionsFactory::newUserInteraction()
{
    // What follows the view model matches the order of the constructor's remaining parameters.
    return serve<SessionRecordingUserInteractions>(m_viewModelFactory.newSessionRecordingConnectorViewModel(),
                                                   m_messageBoxFactory, m_shouldDialogRunModal, m_extension);
}

std::shared_ptr<OLUserInteractions> OLConfirmRecordingUserInteractionsFactory::newUserInteraction()
{
    return serve<ConfirmRecordingUserInteractions>(m_viewModelFactory.newConfirmRecordingConnectorViewModel(),
                                                   m_messageBoxFactory);
}

std::shared_ptr<OLUserInteractions> OLControlRemoteOLUserInteractionsFactory::newUserInteraction()
{
    return serve<ControlRemoteUserInteractions>(m_viewModelFactory.newControlRemoteOLConnectorViewModel(),
                                                m_messageBoxFactory);
}

std::shared_ptr<OLUserInteractions> OLReceivedMessageBoxUserInteractionsFactory::newUserInteraction()
{
    return serve<ReceivedMessageBoxUserInteractions>(m_viewModelFactory.newReceivedMessageBoxConnectorViewModel(),
                                                     m_messageBoxFactory);
}

} // namespace ol
