/*
 * Shows the recognized text in a small window with a copy button, and keeps that window and the
 * view model's windowHidden in step. A change of windowHidden shows or closes the window, and
 * windowWillClose() reports a close that began elsewhere back to the view model. The text and the
 * state of the copy button are bound to recognizedText.
 */
#include "augmented_reality/OLARTextRecognitionWindowController.h"

#include "augmented_reality/ARTexts.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace ol {
namespace ui {
namespace {

struct OLARTextRecognitionWindow {
    OLARTextRecognitionWindow()
    {
        // In line with the heading above it.
        textView->setFrameShape(QFrame::NoFrame);
        textView->document()->setDocumentMargin(Gap::Medium);
    }

    QPushButton* copyButton = button(L10nGlobal::IDS_COPY, u"content_copy"_s);
    QPlainTextEdit* textView = named(textArea(), L10nGlobal::IDS_AR_TEXT_RECOGNITION_TITLE);

    // Members are initialized in the order of their declaration, so `root` has to stay below the
    // two widgets that it takes in.
    QWidget* root =
        Column{
            TopBar{heading(L10nGlobal::IDS_AR_TEXT_RECOGNITION_TITLE), stretch, copyButton},
            grow(textView),
        }
            .gap(Gap::None);
};

} // namespace
} // namespace ui

OLARTextRecognitionWindowController::OLARTextRecognitionWindowController(
    std::shared_ptr<OLARTextRecognitionViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

void OLARTextRecognitionWindowController::didConstruct()
{
    // A window that was never loaded has nothing to close, hence the check before close().
    observeChanges(this, m_viewModel->windowHidden, [this](bool hidden) {
        if (!hidden)
            showWindow();
        else if (isWindowLoaded())
            close();
    });
}

QWidget* OLARTextRecognitionWindowController::loadWindow()
{
    // The struct holds only pointers, so the widgets outlive this local.
    const ui::OLARTextRecognitionWindow view;
    bindReadOnlyText(view.textView, m_viewModel->recognizedText);
    bindDisabled(view.copyButton, [this] { return m_viewModel->recognizedText().isEmpty(); });
    onClick(view.copyButton, [this] { Desktop::current().setClipboardText(m_viewModel->recognizedText()); });

    window()->setTitle(L10nGlobal::IDS_AR_TEXT_RECOGNITION_TITLE);
    window()->setContentSize({380, 260});
    return view.root;
}

void OLARTextRecognitionWindowController::windowWillClose()
{
    // If the view model hid the window, the value is already true and no second request goes out.
    if (!m_viewModel->windowHidden())
        m_viewModel->windowHidden.request(true);
}

} // namespace ol
