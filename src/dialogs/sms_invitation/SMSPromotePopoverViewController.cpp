/*
 * Builds a popover that promotes the invitation by text message: a glyph, a text and a close
 * button. newPopover makes one controller and uses it as both content and delegate, so the same
 * object creates the view and colours the popover's window just before it shows.
 */
#include "dialogs/sms_invitation/SMSPromotePopoverViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "foundation/CommonTexts.h"
#include "shell_services/Asset.h"

namespace ol {

namespace ui {

struct SMSPromotePopoverView {
    static constexpr int width = 390;

    QLabel* promoteLabel = paragraph(L10nGlobal::IDS_TABPAGE_VANTOR_INVITE_BUTTON_INFO);
    QToolButton* closeButton = iconButton(u"close"_s, L10nGlobal::IDS_CLOSE);

    QWidget* root = Row{glyphView(u"sms"_s, Metric::Icon, ColorRole::Accent), grow(promoteLabel), centered(closeButton)}
                        .gap(Gap::Medium)
                        .margins(Gap::Large, Gap::Small, Gap::Small, Gap::Small)
                        .width(width);
};

} // namespace ui

SMSPromotePopoverViewController::SMSPromotePopoverViewController(
    std::shared_ptr<OLSessionCodeInvitationViewModel> sessionCodeSMSInviteViewModel)
    : m_sessionCodeSMSInviteViewModel(std::move(sessionCodeSMSInviteViewModel))
{
}

std::shared_ptr<OLPopover>
SMSPromotePopoverViewController::newPopover(std::shared_ptr<OLSessionCodeInvitationViewModel> viewModel)
{
    const auto controller = make<SMSPromotePopoverViewController>(std::move(viewModel));
    auto popover = make<OLPopover>(controller, OLPopover::Behavior::Persistent);
    popover->setDelegate(controller);
    return popover;
}

void SMSPromotePopoverViewController::popoverWillShow(OLPopover& popover)
{
    // The window gets the same light appearance as the view in loadView, so the two match whatever
    // theme the desktop uses.
    Theme::setAppearance(popover.window(), Appearance::Light);
    popover.window()->setBackgroundColor(Asset::smsPromoteBackground.color(view()));
}

QWidget* SMSPromotePopoverViewController::loadView()
{
    // Only a set of pointers, so it may go at the end of this function. Nothing changes the
    // widgets later, hence no member for them.
    const ui::SMSPromotePopoverView view;
    Theme::setAppearance(view.root, Appearance::Light);
    onClick(view.closeButton, &SMSPromotePopoverViewController::closeButtonPressed);
    return view.root;
}

void SMSPromotePopoverViewController::closeButtonPressed()
{
    // The model hears of it when the button is pressed, not when the popover appears. This comes
    // before the close, which may release this controller.
    m_sessionCodeSMSInviteViewModel->smsPopoverDidShow();
    if (OLWindow* popoverWindow = window())
        popoverWindow->close();
}

} // namespace ol
