/*
 * Edits a session's comment in a popover. `newPopover` makes the view model, the controller and
 * the popover and links them, `loadView` fills the text area, and the Done button does no more
 * than close the popover. Saving sits in `popoverWillClose`, so that it does not depend on the
 * button.
 */
#include "session_base/dialogs/OLSessionCommentViewController.h"

#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "session_base/SessionBaseTexts.h"

namespace ol {

using namespace L10nGlobal;

namespace ui {
namespace {

struct SessionCommentView {
    QPlainTextEdit* comment =
        named(withHeight(textArea(IDS_SESSION_COMMENT_PLACEHOLDER), 110), IDS_SESSION_COMMENT_HEADING);
    QPushButton* doneButton = accentButton(IDS_SESSION_COMMENT_DONE);

    QWidget* root =
        Page{strong(IDS_SESSION_COMMENT_HEADING), comment, ButtonRow{doneButton}}.margins(Gap::Large).width(340);
};

} // namespace
} // namespace ui

OLSessionCommentViewController::OLSessionCommentViewController(
    std::shared_ptr<OLSessionCommentViewModel> sessionCommentViewModel)
    : m_viewModel(std::move(sessionCommentViewModel))
{
}

std::shared_ptr<OLPopover> OLSessionCommentViewController::newPopover(const OLSessionCommentViewModelFactory& factory)
{
    auto viewModel = factory.newSessionCommentViewModel();
    if (!viewModel)
        return nullptr;

    const auto controller = make<OLSessionCommentViewController>(std::move(viewModel));
    auto popover = make<OLPopover>(controller, OLPopover::Behavior::Transient);
    popover->setDelegate(controller);
    // The popover is given the controller as its content, while the controller gets only a weak
    // reference back, so this link does not make the two keep each other alive.
    controller->setPopover(popover);
    return popover;
}

QWidget* OLSessionCommentViewController::loadView()
{
    const ui::SessionCommentView view;
    m_commentField = view.comment;
    bindText(view.comment, m_viewModel->comment);
    // Comes after the text is bound, so that typing goes on at the end of an existing comment.
    view.comment->moveCursor(QTextCursor::End);
    onClick(view.doneButton, [this] { closeIfOpen(m_popover); });
    return view.root;
}

void OLSessionCommentViewController::popoverDidShow(OLPopover&)
{
    // Relies on `loadView` having set the field, which is null until then.
    m_commentField->setFocus();
}

void OLSessionCommentViewController::popoverWillClose(OLPopover&)
{
    m_viewModel->saveComment();
}

} // namespace ol
