#pragma once

#include "foundation/Object.h"
#include "foundation/Text.h"
#include "ui_base/message_boxes/OLMessageBoxData.h"

#include <QList>

#include <memory>
#include <optional>

class QWidget;

namespace ol {

class MessageWindowController;
class OLAccountPictureLoaderFactory;
class OLBlockRemoteInputViewModel;

/// A message or a question with up to four buttons. Get one from an `OLMessageBoxFactory`, fill it,
/// and show it once. A shown box owns itself until it ends, so keep it weakly.
///
/// Escape and the close box press the Cancel, Close or No button, else the one with the countdown,
/// else the only one, else nothing. All texts are shown as plain text.
class OLMessageBox : public Object {
public:
    OLMessageBox(std::shared_ptr<OLAccountPictureLoaderFactory> pictureLoaderFactory,
                 std::shared_ptr<OLBlockRemoteInputViewModel> remoteInput);
    ~OLMessageBox() override;

    void setTitle(const QString& title) { m_data.title = title; }
    void setMessage(const QString& message) { m_data.message = message; }
    void setTitleId(const Text<>& title) { setTitle(title); }
    void setMessageId(const Text<>& message) { setMessage(message); }
    void setImage(const QIcon& image) { m_data.image = image; }

    void setDefaultButtonTitle(const QString& title) { m_data.defaultButton.title = title; }
    void setAlternateButtonTitle(const QString& title) { m_data.alternateButton.title = title; }
    void setOtherButtonTitle(const QString& title) { m_data.otherButton.title = title; }
    void setMiscellaneousButtonTitle(const QString& title) { m_data.miscellaneousButton.title = title; }

    void setDefaultButtonTitleType(ButtonTitleType type) { setDefaultButtonTitle(buttonTitle(type)); }
    void setAlternateButtonTitleType(ButtonTitleType type) { setAlternateButtonTitle(buttonTitle(type)); }
    void setOtherButtonTitleType(ButtonTitleType type) { setOtherButtonTitle(buttonTitle(type)); }
    void setMiscellaneousButtonTitleType(ButtonTitleType type) { setMiscellaneousButtonTitle(buttonTitle(type)); }

    /// A button's callback runs when that button is pressed, never for `closeMessageBox`.
    void setDefaultButtonCallback(Callback<void()> callback) { m_data.defaultButton.callback = std::move(callback); }
    void setAlternateButtonCallback(Callback<void()> callback)
    {
        m_data.alternateButton.callback = std::move(callback);
    }
    void setOtherButtonCallback(Callback<void()> callback) { m_data.otherButton.callback = std::move(callback); }
    void setMiscellaneousButtonCallback(Callback<void()> callback)
    {
        m_data.miscellaneousButton.callback = std::move(callback);
    }

    /// Gets the result once, however the box ends. Can be replaced while the box is shown.
    void setMessageBoxCallback(Callback<void(MessageBoxResult)> callback)
    {
        m_data.messageBoxCallback = std::move(callback);
    }

    /// The account whose picture takes the image's place once it has loaded.
    void setAccountId(quint64 accountId) { m_data.accountId = accountId; }
    void setImageURL(const std::optional<QString>& url) { m_data.imageURL = url; }
    void setShouldLoadAccountImage(bool load) { m_data.shouldLoadAccountImage = load; }

    /// The button that shows the countdown and is pressed when it runs out. No seconds, no countdown.
    void setTimerButton(MessageBoxResult button) { m_data.timerButton = button; }
    void setTimerSeconds(int seconds) { m_data.timerSeconds = seconds; }

    void setAdditionalCheckButtonTitle(const QString& title) { m_data.additionalCheckButtonTitle = title; }
    /// The state to open with.
    void setAdditionalCheckButtonState(bool checked) { m_data.additionalCheckButtonState = checked; }
    /// Follows the check box, and keeps its last state after the box has ended.
    bool additionalCheckButtonState() const { return m_data.additionalCheckButtonState; }

    /// For a question that only the person at this computer may answer.
    void setBlockedForRemoteInput(bool blocked) { m_data.blockedForRemoteInput = blocked; }

    /// For a marketing box: Escape and the close box end it with `NoAnswer` and press nothing.
    void setDismissesWithoutAnswer(bool dismisses) { m_data.dismissesWithoutAnswer = dismisses; }

    const OLMessageBoxData& data() const { return m_data; }

    void showMessageBox();
    MessageBoxResult showMessageBoxModal();
    /// The sheet goes on the window that holds `parent`. With a null parent the box stands free.
    void showMessageBoxAsSheet(QWidget* parent);
    MessageBoxResult showMessageBoxModalAsSheet(QWidget* parent);

    /// Ends an open box with this result. Does nothing to a box that is not open.
    void closeMessageBox(MessageBoxResult result);

private:
    std::shared_ptr<MessageWindowController> open();
    MessageBoxResult didEnd(std::optional<int> pressed);

    OLMessageBoxData m_data;
    std::shared_ptr<OLAccountPictureLoaderFactory> m_pictureLoaderFactory;
    std::shared_ptr<OLBlockRemoteInputViewModel> m_remoteInput;
    std::weak_ptr<MessageWindowController> m_window;
    /// The answer that each of the window's buttons stands for.
    QList<MessageBoxResult> m_answers;
    MessageBoxResult m_result = MessageBoxResult::NoAnswer;
};

/// Closes the box if it is still open.
void closeMessageBox(const std::weak_ptr<OLMessageBox>& box, MessageBoxResult result);

} // namespace ol
