#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "ui_base/message_boxes/MessageWindow.h"
#include "ui_base/pictures/AccountPictureHolder.h"

#include <memory>
#include <optional>

namespace ol {

/// The window behind `OLMessageBox` and `OLAlert`. It knows buttons only by their index.
class MessageWindowController : public OLDialogWindowController {
public:
    /// Gets the button that was pressed; none when the window ended in another way.
    using Completion = Callback<void(std::optional<int> button)>;

    explicit MessageWindowController(MessageContent content);

    void startCountdown(int button, int seconds);
    void showAccountPicture(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory, quint64 accountId,
                            const std::optional<QString>& baseURL);
    void setDismissesWithoutAnswer(bool dismisses) { m_dismissesWithoutAnswer = dismisses; }

    /// Both show a sheet on the window that holds `parent`, or a window of its own without one.
    void begin(QWidget* parent, Completion completion);
    std::optional<int> run(QWidget* parent);

    const ui::MessageWindow& view();

    void closeDialogCancel() override;

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    void press(int button);
    void showSecondsLeft(int seconds);
    std::optional<int> escapeButton() const;

    MessageContent m_content;
    std::unique_ptr<ui::MessageWindow> m_view;
    std::optional<AccountPictureHolder> m_accountPicture;
    Timer m_countdown;
    std::optional<int> m_countdownButton;
    int m_secondsLeft = 0;
    std::optional<int> m_pressed;
    bool m_dismissesWithoutAnswer = false;
};

} // namespace ol
