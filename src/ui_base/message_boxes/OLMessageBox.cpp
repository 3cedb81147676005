/*
 * Builds a window from the box's data, shows it once and turns its ending into a result and
 * callbacks. Both ways of showing go through `open`, which lists the buttons and records in
 * `m_answers` what each one stands for, and end in `didEnd`, which maps the pressed index back.
 * The window is held only weakly here, so closing from outside first checks that it still exists.
 */
#include "ui_base/message_boxes/OLMessageBox.h"

#include "ui_base/message_boxes/MessageWindowController.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

#include <QCheckBox>

namespace ol {
namespace {

const OLMessageBoxData::Button& buttonFor(const OLMessageBoxData& data, MessageBoxResult answer)
{
    switch (answer) {
    case MessageBoxResult::Alternate:
        return data.alternateButton;
    case MessageBoxResult::Other:
        return data.otherButton;
    case MessageBoxResult::Miscellaneous:
        return data.miscellaneousButton;
    default:
        return data.defaultButton;
    }
}

} // namespace

OLMessageBox::OLMessageBox(std::shared_ptr<OLAccountPictureLoaderFactory> pictureLoaderFactory,
                           std::shared_ptr<OLBlockRemoteInputViewModel> remoteInput)
    : m_pictureLoaderFactory(std::move(pictureLoaderFactory))
    , m_remoteInput(std::move(remoteInput))
{
}

OLMessageBox::~OLMessageBox() = default;

void OLMessageBox::showMessageBox()
{
    showMessageBoxAsSheet(nullptr);
}

MessageBoxResult OLMessageBox::showMessageBoxModal()
{
    return showMessageBoxModalAsSheet(nullptr);
}

void OLMessageBox::showMessageBoxAsSheet(QWidget* parent)
{
    // The completion holds a strong reference, which keeps the box alive while its sheet is open.
    if (const auto window = open())
        window->begin(parent, [self = sharedFrom(this)](std::optional<int> pressed) { self->didEnd(pressed); });
}

MessageBoxResult OLMessageBox::showMessageBoxModalAsSheet(QWidget* parent)
{
    // Keeps the box alive through `run` and `didEnd`, even if a callback drops the caller's last
    // reference.
    const auto self = sharedFrom(this);
    const auto window = open();
    return window ? didEnd(window->run(parent)) : MessageBoxResult::NoAnswer;
}

void OLMessageBox::closeMessageBox(MessageBoxResult result)
{
    const auto window = m_window.lock();
    if (!window || window->window()->isClosed())
        return;
    // Set before closing, because `didEnd` gets no button for this ending and reports whatever
    // `m_result` holds.
    m_result = result;
    window->close();
}

/// Null for a box that has been shown before.
std::shared_ptr<MessageWindowController> OLMessageBox::open()
{
    // The default button is added to every box, so a filled list means that the box has been
    // opened before.
    if (!m_answers.isEmpty())
        return nullptr;

    using enum MessageBoxResult;
    MessageContent content{.title = m_data.title,
                           .text = m_data.message,
                           .icon = m_data.image,
                           .checkBoxTitle = m_data.additionalCheckButtonTitle};
    // Leaving out untitled buttons shifts the indices. With titles for Default and Other only, the
    // answers are {Default, Other}, so index 1 means Other, not Alternate.
    for (const MessageBoxResult answer : {Default, Alternate, Other, Miscellaneous}) {
        const QString& title = buttonFor(m_data, answer).title;
        if (title.isEmpty() && answer != Default)
            continue;
        content.buttons.append(title.isEmpty() ? buttonTitle(ButtonTitleType::OK) : title);
        m_answers.append(answer);
    }

    const auto window = make<MessageWindowController>(std::move(content));
    m_window = window;
    window->setDismissesWithoutAnswer(m_data.dismissesWithoutAnswer);

    QCheckBox* checkButton = window->view().checkButton;
    checkButton->setChecked(m_data.additionalCheckButtonState);
    connect(checkButton, &QCheckBox::toggled, this, &OLMessageBox::setAdditionalCheckButtonState);

    if (m_data.shouldLoadAccountImage)
        window->showAccountPicture(m_pictureLoaderFactory, m_data.accountId, m_data.imageURL);
    // The timer button may have been left out for lack of a title, and then there is no index to
    // count down on. The index is its place in `m_answers`, not its enum value.
    if (m_data.timerSeconds > 0 && m_answers.contains(m_data.timerButton))
        window->startCountdown(static_cast<int>(m_answers.indexOf(m_data.timerButton)), m_data.timerSeconds);
    // This needs the window's number, so it comes after the window is made. `didEnd` undoes it
    // under the same condition.
    if (m_data.blockedForRemoteInput && m_remoteInput)
        m_remoteInput->blockRemoteInput(window->window()->windowNumber());
    return window;
}

MessageBoxResult OLMessageBox::didEnd(std::optional<int> pressed)
{
    if (m_data.blockedForRemoteInput && m_remoteInput)
        m_remoteInput->unblockRemoteInput();
    // Without a pressed button no button callback runs, and the result stays `NoAnswer` or what
    // `closeMessageBox` stored.
    if (pressed) {
        m_result = m_answers[*pressed];
        buttonFor(m_data, m_result).callback();
    }
    // Taken only after the button's callback has run, so that callback can still replace it.
    m_data.messageBoxCallback.take()(m_result);
    return m_result;
}

void closeMessageBox(const std::weak_ptr<OLMessageBox>& box, MessageBoxResult result)
{
    if (const auto open = box.lock())
        open->closeMessageBox(result);
}

} // namespace ol
