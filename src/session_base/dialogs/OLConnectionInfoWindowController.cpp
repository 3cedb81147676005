/*
 * Lays out a dialog with the facts of a connection and ties its labels to the view model. The
 * struct builds the widgets and their arrangement as its members are initialised; `loadWindow`
 * then binds them and returns the root. Text facts pass through one helper that replaces an empty
 * value, while byte counts are bound without it.
 */
#include "session_base/dialogs/OLConnectionInfoWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/ByteCount.h"
#include "foundation/OLIDFormatter.h"
#include "session_base/SessionBaseTexts.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {
namespace {

// Members are initialised in the order of declaration, so the labels and the button must stand
// before `root`, whose initialiser puts them into the page.
struct ConnectionInfoWindow {
    QLabel* partnerName = selectable(label());
    QLabel* partnerId = selectable(label());
    QLabel* version = selectable(label());
    QLabel* system = selectable(label());
    QLabel* screen = label();
    QLabel* encryption = label();
    QLabel* received = label();
    QLabel* sent = label();
    QPushButton* closeButton = button(IDS_CLOSE);

    QWidget* root =
        Page{
            title(IDS_CONNECTION_DETAILS_TITLE),
            Card{Details{
                {IDS_CONNECTION_DETAILS_PARTNER, partnerName},
                {IDS_YOUR_ID, partnerId},
                {IDS_CONNECTION_DETAILS_VERSION, version},
                {IDS_CONNECTION_DETAILS_SYSTEM, system},
                {IDS_CONNECTION_DETAILS_SCREEN, screen},
                separator(),
                {IDS_CONNECTION_DETAILS_ENCRYPTION, encryption},
                {IDS_CONNECTION_DETAILS_RECEIVED, received},
                {IDS_CONNECTION_DETAILS_SENT, sent},
            }},
            ButtonRow{closeButton},
        }
            .width(420);
};

} // namespace
} // namespace ui

OLConnectionInfoWindowController::OLConnectionInfoWindowController(
    std::shared_ptr<OLConnectionInfoViewModel> connectionInfoViewModel)
    : m_viewModel(std::move(connectionInfoViewModel))
{
}

QWidget* OLConnectionInfoWindowController::loadWindow()
{
    window()->setTitle(IDS_CONNECTION_DETAILS_TITLE);
    // `fact` is captured by copy, because the readers made from the lambdas below are temporaries
    // that end with the call.
    const auto bindFact = [this](QLabel* label, const Reader<QString>& fact) {
        bindText(label, [fact] { return fact().isEmpty() ? QString(IDS_CONNECTION_DETAILS_UNKNOWN) : fact(); });
    };

    const ui::ConnectionInfoWindow view;
    bindFact(view.partnerName, m_viewModel->partnerName);
    bindFact(view.partnerId, [this] { return OLIDFormatter::validateID(m_viewModel->partnerId()); });
    bindFact(view.version, m_viewModel->partnerVersion);
    bindFact(view.system, m_viewModel->operatingSystem);
    bindFact(view.screen, [this] {
        // `isEmpty` is true as soon as one side is 0 or less, so 1920 x 0 shows the unknown text
        // as well.
        const QSize size = m_viewModel->screenSize();
        return size.isEmpty() ? QString() : IDS_CONNECTION_DETAILS_SCREEN_SIZE_P2(size.width(), size.height());
    });
    bindFact(view.encryption, m_viewModel->encryption);
    // Zero is a real amount here, so the counts are formatted as they are and do not turn into the
    // unknown text.
    bindText(view.received, [this] { return stringWithByteCount(m_viewModel->bytesReceived()); });
    bindText(view.sent, [this] { return stringWithByteCount(m_viewModel->bytesSent()); });
    setDialogButtons(view.closeButton);
    return view.root;
}

} // namespace ol
