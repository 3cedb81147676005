/*
 * Offers two factories that build the partner list notification interactions. Each takes its view
 * model factory and shared services once, at construction; a call to newUserInteraction then asks
 * for a view model and passes the services on with it. Callers see only the OLUserInteractions
 * interface, as the classes behind it are private to the source file.
 */
#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLPLServiceCaseNotificationViewModel.h"
#include "view_models/sessions/main_interactions/OLPLSignInNotificationViewModel.h"

namespace ol {

// Declarations are enough here, because shared_ptr members and parameters work with incomplete
// types.
class OLAccountPictureLoaderFactory;
class OLPLSelectionMediator;
class OLPreferencesMediator;
class OLUserNotificationCenter;

/// Announces service cases in system notifications; a click selects the case. Yields null without a view model.
class OLPLServiceCaseNotificationUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    // Neither shared pointer may be null: the center is used unchecked at each delivery, the
    // mediator at each selection.
    OLPLServiceCaseNotificationUserInteractionsFactory(OLPLServiceCaseNotificationViewModelFactory viewModelFactory,
                                                       std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
                                                       std::shared_ptr<OLPLSelectionMediator> plSelectionMediator)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_userNotificationCenter(std::move(userNotificationCenter))
        , m_plSelectionMediator(std::move(plSelectionMediator))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLPLServiceCaseNotificationViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
};

/// Announces a sign-in in a system notification; a click opens the account settings. Yields null without a view model.
class OLPLSignInNotificationUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    // Only the picture loader factory may be null, which gives notifications without a picture.
    // The center and the preferences mediator are used unchecked.
    OLPLSignInNotificationUserInteractionsFactory(
        OLPLSignInNotificationViewModelFactory viewModelFactory,
        std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
        std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_userNotificationCenter(std::move(userNotificationCenter))
        , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
        , m_preferencesMediator(std::move(preferencesMediator))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLPLSignInNotificationViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
};

} // namespace ol
