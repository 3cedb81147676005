#pragma once

#include "shell/main_menus/OLMainMenuViewController.h"
#include "view_models/shell/setup_assistant/OLUISetupAssistantViewModel.h"

namespace ol {

/// The reduced main menu of Prime's first start: quitting, and a help menu.
class OLUISetupAssistantMenuPrimeViewControllerFactoryImpl final : public OLMainMenuViewControllerFactory {
public:
    explicit OLUISetupAssistantMenuPrimeViewControllerFactoryImpl(
        OLUISetupAssistantPrimeViewModelFactory viewModelFactory);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override;

private:
    const OLUISetupAssistantPrimeViewModelFactory m_viewModelFactory;
};

/// The reduced main menu of Keeper's first start: quitting, also from a status item.
class OLUISetupAssistantMenuKeeperViewControllerFactoryImpl final : public OLMainMenuViewControllerFactory {
public:
    explicit OLUISetupAssistantMenuKeeperViewControllerFactoryImpl(
        OLUISetupAssistantKeeperViewModelFactory viewModelFactory);

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override;

private:
    const OLUISetupAssistantKeeperViewModelFactory m_viewModelFactory;
};

} // namespace ol
