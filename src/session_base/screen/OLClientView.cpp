#include "session_base/screen/OLClientView.h"

#include "session_base/SessionBaseTexts.h"
#include "session_base/screen/OLClientViewDebug.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace ol {

namespace {

constexpr int maximumCursorExtent = 256;

/// Tab belongs to the remote computer, so this is the keyboard's way to the toolbar.
constexpr QKeyCombination leaveScreenKey = Qt::CTRL | Qt::ALT | Qt::Key_Home;

bool isUsableCursor(const QImage& image)
{
    return !image.isNull() && image.width() <= maximumCursorExtent && image.height() <= maximumCursorExtent;
}

QPoint hotSpotOf(const OLRemoteCursorViewModel& cursor)
{
    const QPoint hotSpot = cursor.hotSpot();
    return {std::clamp(hotSpot.x(), 0, cursor.image().width() - 1),
            std::clamp(hotSpot.y(), 0, cursor.image().height() - 1)};
}

QCursor shapeOf(const OLRemoteCursorViewModel& cursor)
{
    if (!isUsableCursor(cursor.image()))
        return Qt::ArrowCursor;
    const QPoint hotSpot = hotSpotOf(cursor);
    return QCursor(QPixmap::fromImage(cursor.image()), hotSpot.x(), hotSpot.y());
}

} // namespace

OLClientView::OLClientView(QWidget* parent)
    : OLImageBufferView(nullptr, parent)
{
    setAccessibleName(L10nGlobal::IDS_CLIENT_VIEW_NAME);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void OLClientView::setMouseDelegate(std::weak_ptr<OLClientViewMouseDelegate> delegate)
{
    m_mouseDelegate = std::move(delegate);
    setRemoteCursorViewModel(m_cursor);
}

void OLClientView::setKeyboardViewModel(std::shared_ptr<OLRemoteScreenKeyboardViewModel> viewModel)
{
    releaseHeldKeys();
    m_keyboard = std::move(viewModel);
    setFocusPolicy(m_keyboard ? Qt::StrongFocus : Qt::NoFocus);
    const QString keys = QKeySequence(leaveScreenKey).toString(QKeySequence::NativeText);
    setAccessibleDescription(m_keyboard ? L10nGlobal::IDS_CLIENT_VIEW_LEAVE_P1(keys) : QString());
}

void OLClientView::setRemoteCursorViewModel(std::shared_ptr<OLRemoteCursorViewModel> viewModel)
{
    m_cursorShapeChanges.cancel();
    m_cursorMoves.cancel();
    m_cursor = std::move(viewModel);

    // A picture that takes no input leaves the local pointer alone.
    m_cursorShapeChanges = observe(
        this, [this] { return m_cursor ? shapeOf(*m_cursor) : QCursor(); },
        [this](const QCursor& shape) { setCursor(m_mouseDelegate.expired() ? QCursor() : shape); });
    m_cursorMoves = observe(
        this, [this] { return remoteCursorRect(); },
        [this](const QRect& rect) { update(QRegion(rect) + m_drawnCursorRect); });
}

void OLClientView::setClientViewDebugConfigurationSetter(std::shared_ptr<OLClientViewDebugConfigurationSetter> setter)
{
    m_debugSetter = std::move(setter);
    update();
}

QRect OLClientView::remoteCursorRect() const
{
    if (!m_cursor || !m_cursor->isShown() || !isUsableCursor(m_cursor->image()))
        return {};
    const QPoint position = m_cursor->position();
    if (!QRect(QPoint(), pictureSize()).contains(position))
        return {};
    return {mapFromPicture(position) - hotSpotOf(*m_cursor), m_cursor->image().size()};
}

void OLClientView::paintEvent(QPaintEvent* event)
{
    OLImageBufferView::paintEvent(event);
    m_drawnCursorRect = remoteCursorRect();
    if (m_drawnCursorRect.isEmpty() && !m_debugSetter)
        return;

    QPainter painter(this);
    if (!m_drawnCursorRect.isEmpty())
        painter.drawImage(m_drawnCursorRect, m_cursor->image());
    if (m_debugSetter)
        m_debugSetter->paint(painter, event->region());
}

bool OLClientView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!m_keyboard || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return OLImageBufferView::event(event);

    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && keyEvent.keyCombination() == leaveScreenKey)
        focusPreviousChild();
    else if (type != QEvent::ShortcutOverride)
        forwardKey(keyEvent);
    event->accept();
    return true;
}

void OLClientView::forwardKey(const QKeyEvent& event)
{
    const OLKeyStroke stroke{event.key(), event.modifiers(), event.text(), event.nativeScanCode()};
    // What a key means can change while it is down, as "1" does with Shift; its scan code cannot.
    const quint32 identity = stroke.nativeScanCode != 0 ? stroke.nativeScanCode : quint32(stroke.key);
    const auto keyboard = m_keyboard;
    if (event.type() == QEvent::KeyPress) {
        m_heldKeys.insert(identity, stroke);
        keyboard->keyDown(stroke);
    } else if (!event.isAutoRepeat() && m_heldKeys.remove(identity)) {
        keyboard->keyUp(stroke);
    }
}

void OLClientView::releaseHeldKeys()
{
    const auto keyboard = m_keyboard;
    for (const OLKeyStroke& stroke : std::exchange(m_heldKeys, {}))
        keyboard->keyUp(stroke);
}

void OLClientView::focusOutEvent(QFocusEvent*)
{
    releaseHeldKeys();
}

void OLClientView::mousePressEvent(QMouseEvent* event)
{
    if (const auto delegate = m_mouseDelegate.lock())
        delegate->processMouseDown(*event, *this);
}

void OLClientView::mouseMoveEvent(QMouseEvent* event)
{
    const auto delegate = m_mouseDelegate.lock();
    if (!delegate)
        return;
    if (event->buttons() == Qt::NoButton)
        delegate->processMouseMoved(*event, *this);
    else
        delegate->processMouseDragged(*event, *this);
}

void OLClientView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto delegate = m_mouseDelegate.lock())
        delegate->processMouseUp(*event, *this);
}

void OLClientView::wheelEvent(QWheelEvent* event)
{
    const auto delegate = m_mouseDelegate.lock();
    event->setAccepted(delegate && delegate->processScrollWheel(*event, *this));
}

} // namespace ol
