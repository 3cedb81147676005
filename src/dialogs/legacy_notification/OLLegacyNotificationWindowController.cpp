#include "dialogs/legacy_notification/OLLegacyNotificationWindowController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace ol {

namespace ui {

struct OLLegacyNotificationWindow {
    static constexpr int width = 336;
    static constexpr int height = 96;
    /// About three lines. Every notification has the same height, so that a replaced one covers no other.
    static constexpr int longestTextWidth = 520;

    OLImageView* image = imageView(Metric::DialogIcon);
    OLAccountImageView* accountPicture = new OLAccountImageView(Metric::DialogIcon);
    QLabel* titleLabel = strong();
    QLabel* informativeText = note();
    QToolButton* closeButton = iconButton(u"close"_s, L10nGlobal::IDS_CLOSE);

    QWidget* root =
        Row{
            centered(image),
            centered(accountPicture),
            grow(Column{stretch, titleLabel, informativeText, stretch}.gap(Gap::None)),
            leading(closeButton),
        }
            .gap(Gap::Medium)
            .margins(Gap::Large, Gap::Small, Gap::Small, Gap::Small)
            .background(ColorRole::Surface)
            .hairline(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge)
            .minimumHeight(height);
};

} // namespace ui

namespace {

using IconType = OLLegacyUserNotificationIconType;

constexpr int accountPictureSize = 64;
constexpr int gapAbove = 10;
constexpr int gapToScreenEdge = 15;
/// From here on a click was meant for the close button.
constexpr int closeStripLeft = 290;

class NotificationPanel final : public OLWindow {
public:
    explicit NotificationPanel(Callback<void(QPoint)> mouseDown)
        : OLWindow(Qt::Tool | Qt::FramelessWindowHint)
        , m_mouseDown(std::move(mouseDown))
    {
        setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
        setShouldBecomeKeyWindow(false);
        setLevel(WindowLevel::Floating);
        setResizable(false);
    }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_mouseDown(event->pos());
    }

    const Callback<void(QPoint)> m_mouseDown;
};

QIcon iconFor(IconType type)
{
    switch (type) {
    case IconType::AccountPicture:
        return icon(u"buddy_info_contact_placeholder_64"_s);
    case IconType::DeviceOnline:
        return icon(u"notifications_device_online"_s);
    case IconType::Application:
        break;
    }
    return applicationIcon();
}

} // namespace

OLLegacyNotificationWindowController::OLLegacyNotificationWindowController(
    std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory, const QRect& previousFrame)
    : m_viewModel(std::move(viewModel))
    , m_previousFrame(previousFrame)
    , m_accountPicture(accountPictureLoaderFactory, accountPictureSize)
{
}

OLLegacyNotificationWindowController::~OLLegacyNotificationWindowController() = default;

void OLLegacyNotificationWindowController::didConstruct()
{
    observe(
        this, [this] { return viewModel()->notificationTimeout.get(); },
        &OLLegacyNotificationWindowController::restartTimer);
    observe(this, m_viewModel, [this](const std::shared_ptr<OLLegacyUserNotificationViewModel>& notification) {
        m_accountPicture.clear();
        notification->delegate = weakFrom(this);
        notification->loadInitialAccountPicture();
    });
}

void OLLegacyNotificationWindowController::setViewModel(std::shared_ptr<OLLegacyUserNotificationViewModel> viewModel)
{
    m_viewModel.get()->delegate.reset();
    m_viewModel.set(std::move(viewModel));
}

OLWindow* OLLegacyNotificationWindowController::createWindow()
{
    return new NotificationPanel(weakCallback(this, &OLLegacyNotificationWindowController::mouseDown));
}

QWidget* OLLegacyNotificationWindowController::loadWindow()
{
    window()->setContentWidth(ui::OLLegacyNotificationWindow::width);
    m_view = std::make_unique<ui::OLLegacyNotificationWindow>();
    return m_view->root;
}

void OLLegacyNotificationWindowController::windowDidLoad()
{
    const auto title = [this] { return viewModel()->title.get().simplified(); };
    bind(window(), title, &OLWindow::setTitle);
    bindText(m_view->titleLabel, title);
    bindTextOrHide(m_view->informativeText, [this] {
        return m_view->informativeText->fontMetrics().elidedText(viewModel()->informativeText.get().simplified(),
                                                                 Qt::ElideRight,
                                                                 ui::OLLegacyNotificationWindow::longestTextWidth);
    });
    bindToolTip(m_view->informativeText, [this] { return viewModel()->informativeText.get(); });

    const auto showsPicture = [this] {
        return viewModel()->iconType.get() == IconType::AccountPicture && !m_accountPicture.picture.get().isNull();
    };
    bindIcon(m_view->image, [this] { return iconFor(viewModel()->iconType.get()); });
    bindHidden(m_view->image, showsPicture);
    bind(m_view->accountPicture, m_accountPicture.picture, &OLAccountImageView::setImage);
    bindVisible(m_view->accountPicture, showsPicture);

    m_view->closeButton->setFocusPolicy(Qt::NoFocus);
    onClick(m_view->closeButton, &OLLegacyNotificationWindowController::closeWindow);
}

void OLLegacyNotificationWindowController::showWindow()
{
    window()->sizeToFit();
    if (!m_previousFrame.isNull()) {
        window()->move(m_previousFrame.x(), m_previousFrame.y() + m_previousFrame.height() + gapAbove);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window()->move(area.x() + area.width() - window()->width() - gapToScreenEdge, area.y() + gapAbove);
    }
    window()->orderFront();
}

void OLLegacyNotificationWindowController::updateAccountPictureWithAccountId(
    quint64 accountId, const std::optional<QString>& accountPictureURL)
{
    if (accountId != 0 && accountPictureURL && !accountPictureURL->isEmpty()
        && viewModel()->iconType.get() == IconType::AccountPicture)
        m_accountPicture.load(accountId, accountPictureURL);
}

void OLLegacyNotificationWindowController::restartTimer(std::chrono::milliseconds timeout)
{
    if (timeout.count() > 0)
        m_timer.start(this, timeout, [this] { close(); });
    else
        m_timer.stop();
}

void OLLegacyNotificationWindowController::mouseDown(QPoint position)
{
    if (position.x() < closeStripLeft)
        viewModel()->performAction();
}

void OLLegacyNotificationWindowController::closeWindow()
{
    const auto notification = viewModel();
    notification->notificationWillClose();
    if (notification->shouldCloseImmediately.get())
        close();
}

void OLLegacyNotificationWindowController::windowWillClose()
{
    m_timer.stop();
    callback(sharedFrom(this));
}

} // namespace ol
