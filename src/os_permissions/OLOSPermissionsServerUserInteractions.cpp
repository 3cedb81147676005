/*
 * Tells the person at this computer that a permission is missing during a session, and leads them
 * to the permissions window. The interaction registers itself as the delegate of its view model,
 * which reports a missing kind through `showMissingPermission`. That puts up a message box, whose
 * default button opens the window with a new view model. Box and window are held weakly; teardown
 * closes the box but not the window.
 */
#include "os_permissions/OLOSPermissionsServerUserInteractions.h"

#include "core_ui/assets/Assets.h"
#include "os_permissions/OSPermissionsTexts.h"
#include "os_permissions/PermissionDescription.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <set>

namespace ol {

namespace {

class OLOSPermissionsServerUserInteractions final : public Object,
                                                    public OLUserInteractions,
                                                    public OLOSPermissionsServerConnectorDelegate {
public:
    OLOSPermissionsServerUserInteractions(
        std::shared_ptr<OLOSPermissionsServerConnectorViewModel> viewModel,
        std::shared_ptr<OLOSPermissionsWindowControllerFactory> windowControllerFactory,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_windowControllerFactory(std::move(windowControllerFactory))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

    ~OLOSPermissionsServerUserInteractions() override { teardownUserInteraction(); }

    /// The permissions window stays: what is granted there outlasts the session.
    void teardownUserInteraction() override { closeMessageBox(m_box, MessageBoxResult::NoAnswer); }

    void showMissingPermission(OLOSPermissionKind kind) override
    {
        // The kind is recorded before the window is looked at. A kind reported while the window
        // exists therefore counts as announced: no box appears then, nor when the same kind is
        // reported again after the window has gone.
        if (!m_announced.insert(kind).second || !m_window.expired())
            return;
        // Only one box is kept at a time, so a second missing kind replaces the box of the first,
        // which closes without an answer.
        closeMessageBox(m_box, MessageBoxResult::NoAnswer);

        const PermissionDescription permission = describe(kind);
        const auto box = m_messageBoxFactory->newMessageBox();
        box->setImage(icon(permission.glyph, ColorRole::Warning));
        box->setTitle(L10nGlobal::IDS_OSPERMISSION_SESSION_TITLE);
        box->setMessage(L10nGlobal::IDS_OSPERMISSION_SESSION_MESSAGE_P1(permission.name));
        box->setDefaultButtonTitle(L10nGlobal::IDS_OSPERMISSION_SESSION_REVIEW);
        box->setDefaultButtonCallback(weakCallback(this, &OLOSPermissionsServerUserInteractions::showPermissions));
        box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        // The question is for the person at this computer, so the partner's input must not answer
        // it.
        box->setBlockedForRemoteInput(true);
        m_box = box;
        box->showMessageBox();
    }

private:
    // Done here and not in the constructor, because a weak pointer to this object needs the shared
    // pointer that owns it, and that does not exist yet during construction.
    void didConstruct() override { m_viewModel->delegate = weakFrom(this); }

    void showPermissions()
    {
        const auto viewModel = m_viewModel->newPermissionsViewModel();
        // The local pointer holds the controller until it is shown, since `m_window` does not own
        // it.
        if (const auto window = m_windowControllerFactory->newWindowControllerWithViewModel(viewModel)) {
            m_window = window;
            window->showWindow();
        }
    }

    const std::shared_ptr<OLOSPermissionsServerConnectorViewModel> m_viewModel;
    const std::shared_ptr<OLOSPermissionsWindowControllerFactory> m_windowControllerFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    // Lives as long as the interaction, so a new interaction announces each kind afresh.
    std::set<OLOSPermissionKind> m_announced;
    std::weak_ptr<OLMessageBox> m_box;
    std::weak_ptr<OLWindowController> m_window;
};

} // namespace

OLOSPermissionsServerUserInteractionsFactory::OLOSPermissionsServerUserInteractionsFactory(
    OLOSPermissionsServerConnectorViewModelFactory viewModelFactory,
    std::shared_ptr<OLOSPermissionsWindowControllerFactory> osPermissionsWindowControllerFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_windowControllerFactory(std::move(osPermissionsWindowControllerFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLUserInteractions> OLOSPermissionsServerUserInteractionsFactory::newUserInteraction()
{
    auto viewModel = m_viewModelFactory.newOSPermissionsServerConnectorViewModel();
    if (!viewModel)
        return nullptr;
    return make<OLOSPermissionsServerUserInteractions>(std::move(viewModel), m_windowControllerFactory,
                                                       m_messageBoxFactory);
}

} // namespace ol
