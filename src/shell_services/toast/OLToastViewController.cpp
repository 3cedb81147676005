/*
 * Builds the toast card and keeps it in step with its view model. `loadView` creates the widgets,
 * and `viewDidLoad` then ties them to the four getters, each of which turns one enum value of the
 * view model into a text, an icon or a colour. A `None` or `Clear` value comes out as an empty
 * result, for which the bindings hide the part or leave the card uncoloured. The close button goes
 * straight back to the view model.
 */
#include "shell_services/toast/OLToastViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "shell_services/toast/ToastTexts.h"
#include "view_models/shell_services/OLToastViewModel.h"

namespace ol {

namespace {

/// How much of its colour a toast's ground takes: faint enough for ordinary text to stay readable on it, and
/// enough to tell the colours apart. Yellow is so light that it needs more to read as yellow at all.
double groundOpacity(ColorRole role)
{
    // A red toast, whose role is `Bad`, gets 0.14 and a yellow one 0.35.
    return role == ColorRole::Yellow ? 0.35 : 0.14;
}

} // namespace

// Members are initialised from top to bottom, so `colorView` has to stay last: its layout takes
// the pointers of the image, the labels and the button.
struct ui::OLToastView {
    OLImageView* image = imageView(Metric::LargeIcon);
    QLabel* title = strong();
    QLabel* message = paragraph();
    QToolButton* closeButton = iconButton(u"close"_s, L10nGlobal::IDS_CLOSE);

    OLColoredView* colorView =
        Row{centered(image), grow(centered(Column{title, message}.gap(Gap::None))), centered(closeButton)}
            .gap(Gap::Medium)
            .margins(Gap::Medium)
            .radius(Metric::CardRadius);
};

OLToastViewController::OLToastViewController(std::shared_ptr<OLToastViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

// Defined here because `ui::OLToastView` is only declared in the header, and a `unique_ptr` needs
// the complete type to delete it.
OLToastViewController::~OLToastViewController() = default;

QString OLToastViewController::toastTitle() const
{
    // Without a `default`, a compiler that warns about unhandled enum values can point at a newly
    // added type. `None` leaves the switch and gives an empty string.
    switch (m_viewModel->titleType()) {
    case OLToastTitleType::Connecting:
        return L10nGlobal::IDS_CONNECTING_STATE_TITLE_CONNECTING;
    case OLToastTitleType::ConnectionNotEstablished:
        return L10nGlobal::IDS_CONNECTING_STATE_TITLE_CONNECTION_NOT_ESTABLISHED;
    case OLToastTitleType::None:
        break;
    }
    return {};
}

QString OLToastViewController::toastMessage() const
{
    switch (m_viewModel->messageType()) {
    case OLToastMessageType::Authenticating:
        return L10nGlobal::IDS_STATUS_AUTHENTICATING;
    case OLToastMessageType::Connecting:
        return L10nGlobal::IDS_STATUS_BEACON_CONNECTING;
    case OLToastMessageType::AuthenticationCanceled:
        return L10nGlobal::IDS_STATUS_AUTHENTICATIONCANCELED;
    case OLToastMessageType::ModeNotSupported:
        return L10nGlobal::IDS_STATUS_MODE_NOT_SUPPORTED;
    case OLToastMessageType::PartnerLoggedOut:
        return L10nGlobal::IDS_STATUS_MSG_NOROUTE_LoggedOut;
    case OLToastMessageType::StartingMobileApp:
        return L10nGlobal::IDS_MOBILE_WAKE_STARTING_APP;
    case OLToastMessageType::None:
        break;
    }
    return {};
}

QIcon OLToastViewController::toastImage() const
{
    switch (m_viewModel->imageType()) {
    case OLToastImageType::Connection:
        return ImageAsset{u"toast_connection"_s}.image();
    case OLToastImageType::Alert:
        return ImageAsset{u"toast_alert"_s}.image();
    case OLToastImageType::None:
        break;
    }
    return {};
}

std::optional<ColorRole> OLToastViewController::toastColor() const
{
    switch (m_viewModel->colorType()) {
    case OLToastColorType::Red:
        return ColorRole::Bad;
    case OLToastColorType::Yellow:
        return ColorRole::Yellow;
    case OLToastColorType::Clear:
        break;
    }
    // `Clear` is no role at all, which the observer in `viewDidLoad` tells apart from a real
    // colour.
    return std::nullopt;
}

QWidget* OLToastViewController::loadView()
{
    // `viewDidLoad` dereferences `m_view`, so it has to be made here first.
    m_view = std::make_unique<ui::OLToastView>();
    return m_view->colorView;
}

void OLToastViewController::viewDidLoad()
{
    bindTextOrHide(m_view->title, [this] { return toastTitle(); });
    bindTextOrHide(m_view->message, [this] { return toastMessage(); });
    bindIcon(m_view->image, [this] { return toastImage(); });
    // Asks the same getter as the icon binding, so the image goes away exactly when there is no
    // icon to draw.
    bindHidden(m_view->image, [this] { return toastImage().isNull(); });
    // Ground and border share one paint. Without a role the paint is empty and the opacity goes
    // back to 1, so nothing of an earlier colour's 0.14 or 0.35 stays behind.
    observe(this, &OLToastViewController::toastColor, [this](std::optional<ColorRole> role) {
        const Paint paint = role ? Paint(*role) : Paint();
        m_view->colorView->setColor(paint);
        m_view->colorView->setBorderColor(paint);
        m_view->colorView->setOpacity(role ? groundOpacity(*role) : 1);
    });
    onClick(m_view->closeButton, [this] { m_viewModel->close(); });
}

} // namespace ol
