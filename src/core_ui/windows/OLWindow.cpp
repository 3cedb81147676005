/*
 * Builds the frame of a top-level window: its stacked parts, title, flags, level and background,
 * with the state kept in `Private`. The part setters share `setPart`, which keeps one vertical
 * layout in the order of the `Part` values. Level, close button and focus policy are window flags
 * and go through `setFlag`. The constructor registers the window with `Application`; the
 * destructor closes it, cancels its sheets and releases its child windows before it ends that
 * registration.
 */
#include "core_ui/windows/OLWindow.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindowPrivate.h"

#include <QPainter>
#include <QWindow>

#include <chrono>

using namespace std::chrono_literals;

namespace ol {

OLWindow::Private::Private(OLWindow* owner)
    : window(owner)
    , layout(new QVBoxLayout(owner))
    , sheets(owner)
{
    layout->setContentsMargins({});
    layout->setSpacing(0);

    // The window system does not say when a drag ends, so a pause stands for it.
    liveResizeTimer.setSingleShot(true);
    // Each resize by the user restarts the timer: with resizes at 0, 200 and 400 ms,
    // `didEndLiveResize` comes once, at about 700 ms.
    liveResizeTimer.setInterval(300ms);
    liveResizeTimer.callOnTimeout(owner, &OLWindow::didEndLiveResize);
}

QWidget* OLWindow::Private::part(Part which) const
{
    QWidget* widget = parts[which];
    // A part that has since been given another parent counts as absent, so `setPart` neither
    // detaches nor deletes it.
    return widget && widget->parentWidget() == window ? widget : nullptr;
}

void OLWindow::Private::setPart(Part which, QWidget* widget)
{
    QWidget* old = part(which);
    if (old == widget)
        return;

    parts[which] = widget;
    if (old) {
        old->setParent(nullptr);
        if (!OLViewController::of(old))
            old->deleteLater();
    }
    if (!widget)
        return;

    // The index counts only the parts present: with a menu bar and content but no toolbar, the
    // footer goes in at 2.
    int index = 0;
    for (int above = 0; above < which; ++above)
        index += part(Part(above)) ? 1 : 0;
    layout->insertWidget(index, widget, which == Content ? 1 : 0);
    // A widget that was hidden on purpose stays hidden.
    if (window->isVisible() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->show();
}

OLWindow::OLWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags | Qt::Window)
    , m_private(std::make_unique<Private>(this))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    m_private->number = Application::addWindow(this);
}

OLWindow::~OLWindow()
{
    // The derived class is already destroyed here, so virtual calls made while closing reach the
    // versions of `OLWindow`.
    close();
    m_private->sheets.cancelAll();
    // They belong to their controllers, so they must not be deleted along with this window.
    for (OLWindow* child : QList(m_private->childWindows))
        removeChildWindow(child);
    Application::removeWindow(this);
}

OLWindow* OLWindow::of(const QWidget* widget)
{
    // A top-level widget of another class gives null too, as the cast fails.
    return widget ? qobject_cast<OLWindow*>(widget->window()) : nullptr;
}

std::shared_ptr<OLWindowController> OLWindow::windowController() const
{
    return m_private->controller ? sharedFrom(m_private->controller) : nullptr;
}

void OLWindow::setWindowController(OLWindowController* controller)
{
    m_private->controller = controller;
}

int OLWindow::windowNumber() const
{
    return m_private->number;
}

void OLWindow::setContent(QWidget* content)
{
    m_private->setPart(Private::Content, content);
}

void OLWindow::setMenuBar(QWidget* menuBar)
{
    m_private->setPart(Private::MenuBar, menuBar);
}

void OLWindow::setToolbar(QWidget* toolbar)
{
    m_private->setPart(Private::Toolbar, toolbar);
}

void OLWindow::setFooter(QWidget* footer)
{
    m_private->setPart(Private::Footer, footer);
}

QWidget* OLWindow::content() const
{
    return m_private->part(Private::Content);
}

QWidget* OLWindow::menuBar() const
{
    return m_private->part(Private::MenuBar);
}

QWidget* OLWindow::toolbar() const
{
    return m_private->part(Private::Toolbar);
}

QWidget* OLWindow::footer() const
{
    return m_private->part(Private::Footer);
}

QImage OLWindow::screenshotContent() const
{
    return content() ? content()->grab().toImage() : QImage();
}

void OLWindow::setTitle(const QString& title)
{
    // Qt takes "[*]" as the place of its modified marker and shows a doubled one as plain text. So
    // "a[*]" is stored as "a[*][*]", and `title` turns it back.
    setWindowTitle(QString(title).replace(u"[*]"_s, u"[*][*]"_s));
}

QString OLWindow::title() const
{
    return windowTitle().replace(u"[*][*]"_s, u"[*]"_s);
}

void OLWindow::setFlag(Qt::WindowType flag, bool on)
{
    if (m_private->flagsBeforeModality)
        m_private->flagsBeforeModality->setFlag(flag, on);

    // `setWindowFlags` would hide a window that is being shown.
    const Qt::WindowFlags flags = windowFlags().setFlag(flag, on);
    // This changes only the widget's own record, so a native window that already exists has to be
    // told as well.
    overrideWindowFlags(flags);
    if (windowHandle())
        windowHandle()->setFlags(flags);
}

void OLWindow::setLevel(WindowLevel level)
{
    m_private->level = level;
    applyLevel();
}

WindowLevel OLWindow::level() const
{
    return windowModality() == Qt::ApplicationModal ? WindowLevel::ModalPanel : m_private->level;
}

void OLWindow::applyLevel()
{
    // The hint has no degrees: `Floating` and `ModalPanel` both set it, so it cannot rank one
    // above the other.
    setFlag(Qt::WindowStaysOnTopHint, level() != WindowLevel::Normal);
}

void OLWindow::setClosable(bool closable)
{
    m_private->closable = closable;
    // Without this hint Qt may fall back on its default set of title bar buttons.
    setFlag(Qt::CustomizeWindowHint, true);
    setFlag(Qt::WindowCloseButtonHint, closable);
}

bool OLWindow::isClosable() const
{
    return m_private->closable;
}

void OLWindow::setShouldBecomeKeyWindow(bool shouldBecomeKey)
{
    setFlag(Qt::WindowDoesNotAcceptFocus, !shouldBecomeKey);
}

void OLWindow::setBackgroundColor(const QColor& color)
{
    m_private->background = color;
    if (color.isValid() && color.alpha() < 255)
        setAttribute(Qt::WA_TranslucentBackground);
    update();
}

QColor OLWindow::backgroundColor() const
{
    // An invalid colour means that none was set: the palette answers here, and `paintEvent` paints
    // nothing of its own.
    return m_private->background.isValid() ? m_private->background : palette().color(QPalette::Window);
}

bool OLWindow::isDialog() const
{
    return windowType() == Qt::Dialog;
}

void OLWindow::paintEvent(QPaintEvent*)
{
    if (m_private->background.isValid())
        QPainter(this).fillRect(rect(), m_private->background);
}

} // namespace ol
