#pragma once

#include "core_ui/windows/DialogResult.h"
#include "foundation/Callback.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace ol {

class OLWindowController;

/// Where a window stands: above every window of a lower level, however the two were ordered.
/// A window that runs modally stands at `ModalPanel` until it ends, whatever level it was given.
enum class WindowLevel { Normal = 0, Floating = 3, ModalPanel = 8 };

/// The one top-level widget class: a menu bar, a toolbar, the content and a footer, top to bottom.
///
/// Its controller hears its events through hooks. Anyone else connects to the signals:
/// `on(window, &OLWindow::willClose, handler)` in a controller.
class OLWindow : public QWidget {
    Q_OBJECT

public:
    /// Pass `Qt::Tool | Qt::FramelessWindowHint` and the like for panels and overlays.
    explicit OLWindow(Qt::WindowFlags flags = Qt::Window);
    ~OLWindow() override;

    /// The window that holds `widget`, whether or not the widget is on display. May be null.
    static OLWindow* of(const QWidget* widget);

    /// Null for a window without a controller, and once the controller is on its way out.
    std::shared_ptr<OLWindowController> windowController() const;
    /// Positive, stable and never reused. See `Application::windowWithNumber`.
    int windowNumber() const;

    // What it holds. A widget that is replaced is deleted late, unless a view controller owns it.

    void setContent(QWidget* content);
    void setMenuBar(QWidget* menuBar);
    void setToolbar(QWidget* toolbar);
    void setFooter(QWidget* footer);
    QWidget* content() const;
    QWidget* menuBar() const;
    QWidget* toolbar() const;
    QWidget* footer() const;
    QImage screenshotContent() const;

    // Its manner.

    /// Shows the title as typed, where `setWindowTitle` would swallow a "[*]".
    void setTitle(const QString& title);
    QString title() const;
    void setLevel(WindowLevel level);
    /// The level it stands at now.
    WindowLevel level() const;
    /// Whether the user can close it, with the close box or with Escape.
    void setClosable(bool closable);
    bool isClosable() const;
    /// A panel that may not become key never takes the keyboard from the window below it.
    void setShouldBecomeKeyWindow(bool shouldBecomeKey);
    /// A colour with transparency has to be set before the window is first shown.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    /// True for a dialog's window, a sheet and a window that runs modally: Escape cancels these.
    bool isDialog() const;

    // Size and place. A window opens centred, at a size that fits its content and the screen.

    /// A window that is not resizable follows its content as that changes, wrapped labels included.
    void setResizable(bool resizable);
    bool isResizable() const;
    /// The width to open at, or to stay at if not resizable. The height is what the content needs.
    void setContentWidth(int width);
    /// Resizes so that the content gets `size`, as far as the screen and the content allow.
    void setContentSize(QSize size);
    /// Takes the size that the content needs now, without waiting for the event loop.
    void sizeToFit();
    /// On the screen: that of the key window, if this one has not been shown yet.
    void center();
    /// On `window`, kept inside its screen; on the screen as `center` does while `window` is null or not on screen.
    void centerOver(const OLWindow* window);
    /// Keeps `child` above this window and moves it along. Closing this window hides it.
    void addChildWindow(OLWindow* child);
    void removeChildWindow(OLWindow* child);

    // Showing and closing.

    /// Shows, restores, raises and activates.
    void makeKeyAndOrderFront();
    /// Shows and raises, leaving the keyboard where it is.
    void orderFront();
    /// Shows behind the other windows, leaving the keyboard where it is.
    void orderBack();
    /// Hides without closing.
    void orderOut();
    void miniaturize();
    void deminiaturize();
    /// Shown and not minimised. `QWidget::isVisible` is true for a minimised window too.
    bool isOnScreen() const;
    bool isKeyWindow() const;

    /// Closes without asking. A sheet or modal run ends with Cancel.
    void close();
    /// Closes without asking, and ends a sheet or modal run with `result`.
    void closeWithResult(DialogResult result);
    /// What the close box does: asks the controller, and cancels a dialog.
    void performClose();
    /// True from a close until the window is shown again.
    bool isClosed() const;

    // The keyboard.

    /// Moves the focus. Null takes it from every control, which ends their editing.
    void makeFirstResponder(QWidget* widget);
    /// The button that Return presses. Any visible `QPushButton` that `isDefault` does as well.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

    // Sheets.

    /// Shows the controller's window as a sheet of this one, after those that are already waiting.
    /// The controller is held until `completion` has run, which it does once however the sheet ends.
    void olBeginSheet(std::shared_ptr<OLWindowController> sheet, Callback<void(DialogResult)> completion = {});
    /// Like `olBeginSheet`, but returns only when the sheet has ended.
    DialogResult runSheet(std::shared_ptr<OLWindowController> sheet);
    /// Ends this window if it is a sheet, shown or waiting; otherwise the sheet that it shows, if any.
    void olEndSheetWithReturnCode(DialogResult result);
    bool isSheet() const;
    OLWindow* sheetParent() const;
    OLWindow* attachedSheet() const;

Q_SIGNALS:
    void willClose();
    /// The window is hidden, and the completion of its sheet has yet to run.
    void didClose(ol::DialogResult result);
    void didBecomeKey();
    void didResignKey();
    void didMiniaturize();
    void didDeminiaturize();
    void didMove();
    void didResize();
    void didEndLiveResize();
    void didChangeScreen();
    void willEnterFullScreen();
    void willExitFullScreen();
    void willBeginSheet();
    void didEndSheet();
    /// Its palette has changed, by the theme or by colours of its own.
    void didChangeEffectiveAppearance();

public:
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class Application;
    friend class OLWindowController;
    friend class SheetQueue;
    struct Private;

    void setWindowController(OLWindowController* controller);
    /// Makes it a dialog that blocks `parent`, or with none the application, until it closes.
    void beginModality(OLWindow* parent);
    void endModality();
    void attachTo(OLWindow* parent, Qt::WindowFlags flags);
    void setFlag(Qt::WindowType flag, bool on);
    void applyLevel();
    /// Whether it is on the screen now.
    bool showWithoutActivating();
    /// Once the host has torn the user interface down, a window that is asked to show closes at once instead.
    void refuseToShow();
    void stateDidChange(Qt::WindowStates oldState);
    bool pressDefaultButton();

    const std::unique_ptr<Private> m_private;
};

} // namespace ol
