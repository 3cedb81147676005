#include "dialogs/feedback/OLFeedbackWindowControllerFactoryImpl.h"

#include "core_ui/windows/Geometry.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/feedback/FeedbackTexts.h"
#include "dialogs/private_web_window/PrivateWebWindowController.h"
#include "foundation/OLGoldenRect.h"

#include <QScreen>

namespace ol {

namespace {

class OLFeedbackWindowController final : public PrivateWebWindowController, public OLFeedbackDelegate {
public:
    OLFeedbackWindowController(std::shared_ptr<OLFeedbackViewModel> viewModel,
                               std::shared_ptr<OLGrabbing> grabbingConfiguration)
        : PrivateWebWindowController(viewModel->webViewDataSource, std::move(grabbingConfiguration))
        , m_viewModel(std::move(viewModel))
    {
    }

    void resizeToSize(QSize size, bool centering) override
    {
        const QScreen* screen = window()->screen();
        if (!screen || size.isEmpty())
            return;

        const QPoint bottomLeft = window()->geometry().bottomLeft();
        window()->setResizable(false);
        window()->setContentSize(size);

        QRect content = OLGoldenRectWithSizeInRect(window()->size(), screen->availableGeometry());
        if (!centering && window()->isVisible())
            content.moveBottomLeft(bottomLeft);

        const int titleBarHeight = window()->geometry().top() - window()->frameGeometry().top();
        window()->setGeometry(movedInside(content, screen->availableGeometry().adjusted(0, titleBarHeight, 0, 0)));
    }

    void closeFeedback() override { close(); }

private:
    void didConstruct() override { m_viewModel->delegate = weakFrom(this); }

    void windowDidLoad() override
    {
        PrivateWebWindowController::windowDidLoad();
        window()->setTitle(L10nGlobal::IDS_FEEDBACK_WINDOW_TITLE);
    }

    const std::shared_ptr<OLFeedbackViewModel> m_viewModel;
};

} // namespace

OLFeedbackWindowControllerFactoryImpl::OLFeedbackWindowControllerFactoryImpl(
    OLFeedbackViewModelFactory viewModelFactory, std::shared_ptr<OLGrabbing> grabbingConfiguration)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_grabbingConfiguration(std::move(grabbingConfiguration))
{
}

std::shared_ptr<OLWindowController>
OLFeedbackWindowControllerFactoryImpl::newFeedbackWindowControllerWithFeedbackType(OLFeedbackType type)
{
    auto viewModel = m_viewModelFactory.newFeedbackViewModelWithFeedbackType(type);
    if (!viewModel)
        return nullptr;

    auto controller = make<OLFeedbackWindowController>(std::move(viewModel), m_grabbingConfiguration);
    controller->setInstance(controller);
    return controller;
}

} // namespace ol
