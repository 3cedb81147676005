#pragma once

#include "session_base/screen/OLImageBufferView.h"
#include "view_models/session_base/OLRemoteInputViewModels.h"
#include "view_models/session_base/OLRemoteScreenViewModel.h"

#include <QHash>

#include <memory>

namespace ol {

class OLClientView;
class OLClientViewDebugConfigurationSetter;

/// Event positions are the view's; `OLClientView::mapToPicture` converts them.
class OLClientViewMouseDelegate {
public:
    virtual ~OLClientViewMouseDelegate() = default;

    /// Also the second press of a double click.
    virtual void processMouseDown(const QMouseEvent& event, OLClientView& view) = 0;
    virtual void processMouseDragged(const QMouseEvent& event, OLClientView& view) = 0;
    virtual void processMouseUp(const QMouseEvent& event, OLClientView& view) = 0;
    /// With no button down.
    virtual void processMouseMoved(const QMouseEvent&, OLClientView&) {}
    /// False leaves the event to whatever scrolls the view.
    virtual bool processScrollWheel(const QWheelEvent&, OLClientView&) { return false; }
};

/// A remote picture that shows the remote cursor and takes mouse and keys.
class OLClientView : public OLImageBufferView {
    Q_OBJECT

public:
    explicit OLClientView(QWidget* parent = nullptr);

    void setMouseDelegate(std::weak_ptr<OLClientViewMouseDelegate> delegate);
    /// With one, the view takes every key while it has the focus, Tab and shortcuts included.
    void setKeyboardViewModel(std::shared_ptr<OLRemoteScreenKeyboardViewModel> viewModel);
    void setRemoteCursorViewModel(std::shared_ptr<OLRemoteCursorViewModel> viewModel);
    void setClientViewDebugConfigurationSetter(std::shared_ptr<OLClientViewDebugConfigurationSetter> setter);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void forwardKey(const QKeyEvent& event);
    void releaseHeldKeys();
    QRect remoteCursorRect() const;

    std::weak_ptr<OLClientViewMouseDelegate> m_mouseDelegate;
    std::shared_ptr<OLRemoteScreenKeyboardViewModel> m_keyboard;
    QHash<quint32, OLKeyStroke> m_heldKeys;
    std::shared_ptr<OLRemoteCursorViewModel> m_cursor;
    Subscription m_cursorShapeChanges;
    Subscription m_cursorMoves;
    QRect m_drawnCursorRect;
    std::shared_ptr<OLClientViewDebugConfigurationSetter> m_debugSetter;
};

} // namespace ol
