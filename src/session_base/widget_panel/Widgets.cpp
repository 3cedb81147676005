/*
 * Builds the widgets that a session can bring to the panel: the list of participants, the choice
 * of scaling and the local camera. The factory at the end picks a controller by identifier and
 * yields null if the view model or mediator behind it is missing, so the controllers use theirs
 * without checking. Each controller follows observable state: the list rebuilds its rows on a
 * change, while the other two bind their controls to the state directly.
 */
#include "session_base/widget_panel/Widgets.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "session_base/SessionBaseTexts.h"
#include "session_base/screen/OLImageBufferView.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"
#include "ui_base/pictures/AccountPictureCache.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {
namespace {

// The root comes last because it lays out the members initialised before it. The column with name
// and role grows into the width that the picture leaves.
struct ParticipantRow {
    OLAccountImageView* picture = new OLAccountImageView(Metric::LargeIcon);
    QLabel* name = label();
    QLabel* role = smallCaption();

    QWidget* root = Row{picture, grow(Column{name, role}.gap(Gap::None))};
};

// The preview keeps its initial Scaled mode, so a 1600 by 900 camera picture is drawn at 231 by
// 130 at most and shrinks further in a narrow panel.
struct VideoWidget {
    OLImageBufferView* preview = withHeight(new OLImageBufferView, 130);
    QPushButton* toggleButton = button();

    QWidget* root = Column{preview, aligned(toggleButton, Align::Fill)};
};

} // namespace
} // namespace ui

namespace {

// A role without a case of its own is described as merely connected.
QString describe(OLSessionParticipantRole role)
{
    switch (role) {
    case OLSessionParticipantRole::ControlsThisComputer:
        return IDS_WIDGET_ROLE_CONTROLS;
    case OLSessionParticipantRole::WatchesThisComputer:
        return IDS_WIDGET_ROLE_WATCHES;
    case OLSessionParticipantRole::TransfersFiles:
        return IDS_WIDGET_ROLE_TRANSFERS;
    case OLSessionParticipantRole::SharesScreen:
        return IDS_WIDGET_ROLE_SHARES;
    default:
        return IDS_WIDGET_ROLE_CONNECTED;
    }
}

class SessionListViewController : public OLViewController {
public:
    // The cache is asked for twice the size at which a row shows the picture, which leaves enough
    // pixels for a device pixel ratio of 2. The view model must not be null.
    SessionListViewController(std::shared_ptr<OLSessionListViewModel> viewModel,
                              const std::shared_ptr<OLAccountPictureLoaderFactory>& pictures)
        : m_viewModel(std::move(viewModel))
        , m_pictures(make<AccountPictureCache>(pictures, 2 * Metric::LargeIcon))
    {
    }

protected:
    QWidget* loadView() override { return ui::Column{}; }

    void viewDidLoad() override
    {
        // Connected before the participants are observed, so that a picture that loads while the
        // first rows are being built is not missed.
        on(m_pictures.get(), &AccountPictureCache::pictureLoaded, &SessionListViewController::showParticipants);
        observe(this, m_viewModel->participants, &SessionListViewController::showParticipants);
    }

private:
    void showParticipants()
    {
        // The rows are collected outside the view. If a picture arrives during the loop, the
        // nested run fills the view with its own rows, and this run then clears those before it
        // adds its own, so no participant appears twice.
        QList<QWidget*> rows;
        for (const OLSessionParticipant& participant : m_viewModel->participants()) {
            const ui::ParticipantRow row;
            row.picture->setAccount({.name = participant.name,
                                     .image = m_pictures->picture(participant.accountId, participant.pictureURL),
                                     .hasIndicator = true});
            // Only the label gets the substitute text. The picture is given the name as it is,
            // even when empty.
            row.name->setText(participant.name.isEmpty() ? QString(IDS_WIDGET_SESSIONLIST_UNNAMED) : participant.name);
            row.role->setText(describe(participant.role));
            rows.append(row.root);
        }
        if (rows.isEmpty())
            rows.append(ui::caption(IDS_WIDGET_SESSIONLIST_EMPTY));

        // Only now, since a picture that arrives at once brings us here again.
        ui::clear(view());
        for (QWidget* row : std::as_const(rows))
            ui::append(view(), row);
    }

    const std::shared_ptr<OLSessionListViewModel> m_viewModel;
    // Kept for the controller's lifetime, because showParticipants asks for every picture again on
    // each rebuild.
    const std::shared_ptr<AccountPictureCache> m_pictures;
};

class ScreenViewController : public OLViewController {
public:
    // The mediator must not be null, since loadView reads from it directly. The factory makes this
    // controller only when the options have one.
    explicit ScreenViewController(std::shared_ptr<OLClientSessionScalingMediator> mediator)
        : m_mediator(std::move(mediator))
    {
    }

protected:
    QWidget* loadView() override
    {
        QRadioButton* scaled = ui::radioButton(IDS_WIDGET_SCREEN_SCALED);
        QRadioButton* original = ui::radioButton(IDS_WIDGET_SCREEN_ORIGINAL);
        QWidget* root = ui::Column{scaled, original};
        // The buttons are bound to the mediator's own value, so there is no second copy of the
        // mode here that could differ from it.
        bindChoice<OLScalingMode>({{scaled, OLScalingMode::Scaled}, {original, OLScalingMode::Original}},
                                  m_mediator->scalingMode);
        return root;
    }

private:
    const std::shared_ptr<OLClientSessionScalingMediator> m_mediator;
};

class VideoViewController : public OLViewController {
public:
    VideoViewController(std::shared_ptr<OLLocalCameraViewModel> viewModel,
                        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

protected:
    QWidget* loadView() override
    {
        const ui::VideoWidget view;
        // Set once. From then on the preview follows new sizes and changed areas through its own
        // subscription and invalidate callback.
        view.preview->setImageBufferViewModel(m_viewModel->imageBufferViewModel);
        // While the camera is off, the card shows nothing but the button.
        bindVisible(view.preview, m_viewModel->isCameraOn);
        bindText(view.toggleButton, [this]() -> QString {
            return m_viewModel->isCameraOn() ? IDS_WIDGET_VIDEO_STOP : IDS_WIDGET_VIDEO_START;
        });
        // The outcome may come after the session has ended and this controller is gone, in which
        // case the weak callback does nothing. The click does not touch the button's text, which
        // follows isCameraOn, so a failed attempt leaves it correct.
        onClick(view.toggleButton,
                [this] { m_viewModel->toggleCamera(weakCallback(this, &VideoViewController::didToggle)); });
        return view.root;
    }

private:
    // Success needs no handling, as the bindings show the new state. A failure is reported on the
    // panel's window, or passes silently if there is no message box factory.
    void didToggle(const Result<>& result)
    {
        if (!result && m_messageBoxFactory)
            m_messageBoxFactory->newMessageBoxWithError(result.error())->showMessageBoxAsSheet(window());
    }

    const std::shared_ptr<OLLocalCameraViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace

OLWidgetAbstractViewControllerFactoryImpl::OLWidgetAbstractViewControllerFactoryImpl(
    OLWidgetAbstractViewModelFactory viewModelFactory, OLLocalCameraViewModelFactory localCameraViewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_localCameraViewModelFactory(std::move(localCameraViewModelFactory))
{
}

// Makes a new controller on each call, so sessions that share a panel do not share widgets.
std::shared_ptr<OLViewController>
OLWidgetAbstractViewControllerFactoryImpl::newWidgetViewController(const OLWidgetIdentifier& identifier,
                                                                   const WidgetPanelOptions& options)
{
    if (identifier == OLWidgetIdentifier::sessionList) {
        if (auto viewModel = m_viewModelFactory.newSessionListViewModel())
            return make<SessionListViewController>(std::move(viewModel), options.accountPictureLoaderFactory);
    } else if (identifier == OLWidgetIdentifier::screen) {
        // A session without a mediator gets no screen widget.
        if (options.scalingMediator)
            return make<ScreenViewController>(options.scalingMediator);
    } else if (identifier == OLWidgetIdentifier::video) {
        if (auto viewModel = m_localCameraViewModelFactory.newLocalCameraViewModel())
            return make<VideoViewController>(std::move(viewModel), options.messageBoxFactory);
    }
    // Reached for an unknown identifier and also when a branch above had nothing to build on.
    // addSessionTo then leaves the widget out.
    return nullptr;
}

} // namespace ol
