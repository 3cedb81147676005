#pragma once

#include "core_ui/windows/OLWindow.h"
#include "core_ui/windows/SheetQueue.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace ol {

struct OLWindow::Private {
    enum Part { MenuBar, Toolbar, Content, Footer, PartCount };
    enum class State { Open, Closing, Closed };

    explicit Private(OLWindow* owner);

    QWidget* part(Part which) const;
    void setPart(Part which, QWidget* widget);
    /// Sizes the window by what its layouts say at present.
    void fit();
    void place();
    void moveChildWindows(QPoint offset);
    /// Shows and restores it, and tells whether it is on the screen now. Once the host has torn the user interface
    /// down, a minimised window stays minimised.
    bool comeOnScreen();
    /// Raises it within its level.
    void raise();
    void keepModalPanelsInFront() const;

    OLWindow* const window;
    QVBoxLayout* const layout;
    std::array<QPointer<QWidget>, PartCount> parts;

    int number = 0;
    OLWindowController* controller = nullptr;
    State state = State::Open;
    bool refusingToShow = false;
    QColor background;
    WindowLevel level = WindowLevel::Normal;
    bool closable = true;
    bool key = false;
    QPointer<QPushButton> defaultButton;

    bool resizable = true;
    std::optional<int> contentWidth;
    std::optional<QSize> contentSize;
    QTimer liveResizeTimer;
    QList<QPointer<OLWindow>> childWindows;

    SheetQueue sheets;
    QPointer<OLWindow> sheetParent;
    std::optional<Qt::WindowFlags> flagsBeforeModality;
};

} // namespace ol
