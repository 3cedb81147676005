/*
 * Builds a window that shows a local and a remote account view side by side, each made by a
 * factory passed to the constructor. loadWindow creates the layout, embeds both views and returns
 * the root widget.
 */
#include "session_windows/file_transfer/OLFileTransferWindowNewController.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "ui_base/OLViewControllerFactory.h"

namespace ol {

namespace ui {

struct OLFileTransferWindowNew {
    // Members are initialised in the order of declaration, so both containers must stay above
    // root, whose layout uses them.
    QWidget* localAccountContainerView = new QWidget;
    QWidget* remoteAccountContainerView = new QWidget;

    QWidget* root = Page{
        Row{grow(Card{localAccountContainerView}.minimumWidth(260)), centered(glyphView(u"swap_horiz"_s)),
            grow(Card{remoteAccountContainerView}.minimumWidth(260))},
        stretch,
    };
};

} // namespace ui

namespace {

std::shared_ptr<OLViewController> embedNewViewController(OLViewControllerFactory& factory, QWidget* container)
{
    // A factory may return null; the container then stays empty and the window still loads.
    auto controller = factory.newViewController();
    if (controller)
        embedSubview(container, controller->view());
    return controller;
}

} // namespace

OLFileTransferWindowNewController::OLFileTransferWindowNewController(
    std::shared_ptr<OLViewControllerFactory> localAccountViewControllerFactory,
    std::shared_ptr<OLViewControllerFactory> remoteAccountViewControllerFactory)
    : m_localAccountViewControllerFactory(std::move(localAccountViewControllerFactory))
    , m_remoteAccountViewControllerFactory(std::move(remoteAccountViewControllerFactory))
{
}

QWidget* OLFileTransferWindowNewController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_FTRANS);
    // Holds bare pointers, so nothing is deleted when it goes out of scope. The widgets live on
    // under the returned root.
    const ui::OLFileTransferWindowNew view;
    // Kept in a member, since the embedded view alone would not keep its controller alive.
    m_localAccountViewController =
        embedNewViewController(*m_localAccountViewControllerFactory, view.localAccountContainerView);
    m_remoteAccountViewController =
        embedNewViewController(*m_remoteAccountViewControllerFactory, view.remoteAccountContainerView);
    return view.root;
}

} // namespace ol
