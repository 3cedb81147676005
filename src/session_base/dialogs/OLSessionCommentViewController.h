#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLPopover.h"
#include "view_models/session_base/OLSessionCommentViewModel.h"

#include <memory>

namespace ol {

/// The content of the comment popover, and its delegate: the comment is saved however the popover closes.
class OLSessionCommentViewController : public OLViewController, public OLPopoverDelegate {
public:
    explicit OLSessionCommentViewController(std::shared_ptr<OLSessionCommentViewModel> sessionCommentViewModel);

    /// A transient popover with a new controller as its content and delegate. Null when the factory yields nothing.
    static std::shared_ptr<OLPopover> newPopover(const OLSessionCommentViewModelFactory& factory);

    /// The popover that the Done button closes.
    void setPopover(std::weak_ptr<OLPopover> popover) { m_popover = std::move(popover); }

    void popoverDidShow(OLPopover& popover) override;
    void popoverWillClose(OLPopover& popover) override;

protected:
    QWidget* loadView() override;

private:
    const std::shared_ptr<OLSessionCommentViewModel> m_viewModel;
    std::weak_ptr<OLPopover> m_popover;
    QWidget* m_commentField = nullptr;
};

} // namespace ol
