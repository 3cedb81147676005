#include "session_base/screen/OLClientViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/layout/Layout.h"
#include "session_base/SessionBaseTexts.h"

#include <QMouseEvent>

namespace ol {

namespace ui {
namespace {

struct RecordingSign {
    OLColoredCircleView* dot = new OLColoredCircleView(ColorRole::Bad);
    QLabel* text = tinted(label(), ColorRole::TextOnCanvas);

    QWidget* root = Row{centered(dot), text}
                        .margins(Gap::Medium, Gap::Tiny)
                        .background(ColorRole::Overlay)
                        .radius(Metric::CardRadius);
};

} // namespace
} // namespace ui

namespace {

/// None beside the picture.
std::optional<QPoint> positionOnPicture(const QSinglePointEvent& event, const OLClientView& view)
{
    return view.pictureRect().contains(event.position().toPoint()) ? view.mapToPicture(event.position()) : std::nullopt;
}

} // namespace

OLClientViewController::OLClientViewController(Dependencies dependencies)
    : OLClientViewBaseController(dependencies.remoteCursorViewModel, dependencies.remoteScreenViewModel)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.scalingMediator)
        m_dependencies.scalingMediator = std::make_shared<OLClientSessionScalingMediator>();
}

void OLClientViewController::didConstruct()
{
    observe(this, m_dependencies.titleViewModel->title, &OLClientViewController::setTitle);
}

QWidget* OLClientViewController::loadView()
{
    QWidget* screen = OLClientViewBaseController::loadView();
    clientView()->setMouseDelegate(weakFrom(this));
    clientView()->setKeyboardViewModel(m_dependencies.keyboardViewModel);
    bind(clientView(), m_dependencies.scalingMediator->scalingMode, &OLClientView::setScalingMode);
    return ui::Stack{screen, ui::pinned(makeRecordingSign(), Qt::AlignTop | Qt::AlignRight, Gap::Large)};
}

QWidget* OLClientViewController::makeRecordingSign()
{
    const auto indicator = [this] {
        const auto& recording = m_dependencies.sessionRecordingViewModel;
        return recording ? recording->indicator() : OLRecordingIndicator::None;
    };
    const auto isPaused = [indicator] { return indicator() == OLRecordingIndicator::Paused; };

    const ui::RecordingSign sign;
    sign.root->setAttribute(Qt::WA_TransparentForMouseEvents);
    bindHidden(sign.root, [indicator] { return indicator() == OLRecordingIndicator::None; });
    bind(sign.dot, isPaused, &OLColoredCircleView::setHollow);
    bindText(sign.text, [isPaused]() -> QString {
        return isPaused() ? L10nGlobal::IDS_CLIENT_VIEW_RECORDING_PAUSED : L10nGlobal::IDS_CLIENT_VIEW_RECORDING;
    });
    return sign.root;
}

void OLClientViewController::processMouseDown(const QMouseEvent& event, OLClientView& view)
{
    if (const auto position = positionOnPicture(event, view)) {
        if (!m_heldButtons.contains(event.button()))
            m_heldButtons.append(event.button());
        m_dependencies.mouseViewModel->mouseDown(event.button(), *position);
    }
}

void OLClientViewController::processMouseDragged(const QMouseEvent& event, OLClientView& view)
{
    if (const auto position = view.mapToPicture(event.position()); position && !m_heldButtons.isEmpty())
        m_dependencies.mouseViewModel->mouseMoved(*position);
}

void OLClientViewController::processMouseUp(const QMouseEvent& event, OLClientView& view)
{
    releaseButtonsThatAreUp(event, view);
}

void OLClientViewController::releaseButtonsThatAreUp(const QMouseEvent& event, const OLClientView& view)
{
    // Also when the picture has gone meanwhile, or a button would stay down on the other side.
    const QPoint position = view.mapToPicture(event.position()).value_or(QPoint());
    const QList<Qt::MouseButton> held = m_heldButtons;
    for (const Qt::MouseButton button : held) {
        if (!event.buttons().testFlag(button) && m_heldButtons.removeOne(button))
            m_dependencies.mouseViewModel->mouseUp(button, position);
    }
}

void OLClientViewController::processMouseMoved(const QMouseEvent& event, OLClientView& view)
{
    // A sheet or a menu that opens during a drag takes the release for itself.
    releaseButtonsThatAreUp(event, view);
    if (const auto position = positionOnPicture(event, view))
        m_dependencies.mouseViewModel->mouseMoved(*position);
}

bool OLClientViewController::processScrollWheel(const QWheelEvent& event, OLClientView& view)
{
    const auto position = positionOnPicture(event, view);
    if (position)
        m_dependencies.mouseViewModel->scrollWheel(event.angleDelta(), *position);
    return position.has_value();
}

} // namespace ol
