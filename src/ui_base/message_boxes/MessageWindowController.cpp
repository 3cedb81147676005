/*
 * Runs a message box from building it to reporting the button that ended it. Clicks, the countdown
 * and the Escape button all go through `press`, which stores the index in `m_pressed` and closes
 * the window. `begin` returns at once and hands that index to a completion, while `run` waits and
 * returns it. The index stays empty when the box is dismissed without an answer.
 */
#include "ui_base/message_boxes/MessageWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/MessageBoxTexts.h"

#include <QWindow>

using namespace std::chrono_literals;

namespace ol {
namespace {

constexpr int accountPictureSize = 64;

/// A modal window blocks every window but those that are transient for it.
void keepUsableAboveModalWindow(OLWindow* window)
{
    if (const OLWindow* modal = Application::modalWindow()) {
        // `winId` makes Qt create the native window, without which `windowHandle` can be null.
        window->winId();
        window->windowHandle()->setTransientParent(modal->windowHandle());
    }
}

/// A box of its own opens over the window that the person is at, which on a large screen may be far from its middle.
void placeOverFrontWindow(OLWindow* window)
{
    const OLWindow* modal = Application::modalWindow();
    window->centerOver(modal ? modal : Application::keyWindow());
}

} // namespace

MessageWindowController::MessageWindowController(MessageContent content)
    : m_content(std::move(content))
{
    // Keeps the promise that `buttons` is never empty, on which the calls of `first()` in the
    // layout and in `windowDidLoad` rely.
    if (m_content.buttons.isEmpty())
        m_content.buttons.append(L10nGlobal::IDS_OK);
}

const ui::MessageWindow& MessageWindowController::view()
{
    // Called only to have the window loaded, since `loadWindow` is what sets `m_view`.
    window();
    return *m_view;
}

QWidget* MessageWindowController::loadWindow()
{
    m_view = std::make_unique<ui::MessageWindow>(m_content);
    // The index is captured by value, so each button reports its own place in `m_content.buttons`.
    for (int index = 0; index < m_view->buttons.size(); ++index)
        onClick(m_view->buttons[index], [this, index] { press(index); });

    window()->setTitle(L10nGlobal::IDS_ORVALINK_TITLE);
    window()->setAccessibleDescription(m_content.title + u'\n' + m_content.text);
    window()->setContentWidth(m_view->preferredWidth());
    return m_view->root;
}

void MessageWindowController::windowDidLoad()
{
    window()->setDefaultButton(m_view->buttons.first());
    m_view->buttons.first()->setFocus();
}

// `button` has to be a valid index into the captions. With 3 seconds the caption shows 3, 2 and 1,
// and the third tick presses the button. With 0 the first tick already does.
void MessageWindowController::startCountdown(int button, int seconds)
{
    // Comes first because `showSecondsLeft` reads the button from here.
    m_countdownButton = button;
    showSecondsLeft(seconds);

    // The row stays still while the number shrinks.
    QPushButton* counting = view().buttons[button];
    // Measured after the first number is shown, which has the most digits. The window then needs a
    // new width, as the one from `loadWindow` did not allow for the number.
    counting->setMinimumWidth(counting->sizeHint().width() + Gap::Small);
    window()->setContentWidth(view().preferredWidth());

    m_secondsLeft = seconds;
    m_countdown.startRepeating(this, 1s, [this] {
        if (--m_secondsLeft > 0)
            showSecondsLeft(m_secondsLeft);
        else
            press(*m_countdownButton);
    });
}

void MessageWindowController::showSecondsLeft(int seconds)
{
    const int button = *m_countdownButton;
    // Starts from the stored caption and not from the button's present title, or the numbers would
    // pile up as "OK (5) (4)".
    ui::setTitle(view().buttons[button], L10nGlobal::IDS_MESSAGE_BOX_COUNTDOWN_P2(m_content.buttons[button], seconds));
}

void MessageWindowController::showAccountPicture(const std::shared_ptr<OLAccountPictureLoaderFactory>& factory,
                                                 quint64 accountId, const std::optional<QString>& baseURL)
{
    m_accountPicture.emplace(factory, accountPictureSize);
    m_accountPicture->load(accountId, baseURL);
    // The box's own image stays only if it has an icon and no picture has come. With neither, the
    // account view is shown, empty picture and all.
    bind(view().accountImage, m_accountPicture->picture, [this](const QImage& picture) {
        // While there is no picture, the box's own image says more than a silhouette.
        const bool showsAccount = !picture.isNull() || m_content.icon.isNull();
        m_view->accountImage->setImage(picture);
        m_view->image->setVisible(!showsAccount);
        m_view->accountImage->setVisible(showsAccount);
    });
}

void MessageWindowController::begin(QWidget* parent, Completion completion)
{
    // Reads `m_pressed` when the box ends, not now, and so gives the completion an empty value if
    // no button was pressed.
    const auto finish = [this, completion] { completion(m_pressed); };
    if (OLWindow* parentWindow = OLWindow::of(parent)) {
        // The sheet's own result is ignored, as it does not say which button was pressed.
        parentWindow->olBeginSheet(sharedFrom(this), [finish](DialogResult) { finish(); });
        return;
    }

    // Set before the window is shown, so that no way of closing it can miss the completion.
    setDidCloseCallback(finish);
    setInstance(sharedFrom(this));
    // It speaks for the whole application, as a modal one does, so no floating window may cover it.
    window()->setLevel(WindowLevel::ModalPanel);
    keepUsableAboveModalWindow(window());
    placeOverFrontWindow(window());
    showWindow();
}

std::optional<int> MessageWindowController::run(QWidget* parent)
{
    // Keeps the controller alive while the call blocks, since `m_pressed` is read afterwards.
    const auto self = sharedFrom(this);
    if (OLWindow* parentWindow = OLWindow::of(parent)) {
        parentWindow->runSheet(self);
    } else {
        placeOverFrontWindow(window());
        runModal();
    }
    return m_pressed;
}

void MessageWindowController::press(int button)
{
    // The first answer counts: a later click or tick must not overwrite it once the window is
    // closed.
    if (window()->isClosed())
        return;
    // Stored before closing, because the completion reads it when the window closes.
    m_pressed = button;
    close();
}

// If the box may not be dismissed and no button stands for Escape, nothing happens and the box
// stays open.
void MessageWindowController::closeDialogCancel()
{
    if (m_dismissesWithoutAnswer)
        close();
    else if (const std::optional<int> button = escapeButton())
        press(*button);
}

std::optional<int> MessageWindowController::escapeButton() const
{
    using namespace L10nGlobal;
    // The order of this list decides, not that of the buttons: with both "No" and "Cancel", Cancel
    // wins. Captions are compared as whole texts.
    for (const QString& refusal : QStringList{IDS_CANCEL, IDS_BUTTON_CLOSE, IDS_CLOSE, IDS_NO}) {
        if (const auto index = m_content.buttons.indexOf(refusal); index >= 0)
            return static_cast<int>(index);
    }
    // Without a refusal, Escape takes the answer that the countdown would give anyway.
    if (m_countdownButton)
        return m_countdownButton;
    // A lone "OK" gives 0. "Replace" and "Replace all" without a countdown give nothing, as
    // neither is a harmless guess.
    return m_content.buttons.size() == 1 ? std::optional(0) : std::nullopt;
}

void MessageWindowController::windowWillClose()
{
    // However the window closes, no further tick may press a button.
    m_countdown.stop();
}

} // namespace ol
