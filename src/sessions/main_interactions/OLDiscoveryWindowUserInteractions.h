/*
 * Declares the factory for the discovery window, which passes one bundle of services to each
 * interaction.
 */
#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"
#include "view_models/partner_list/menus/OLPLItemContextMenuViewModel.h"
#include "view_models/sessions/main_interactions/OLDiscoveryWindowViewModel.h"

namespace ol {

class OLAccountPictureLoaderFactory;
class OLDiscoveryMediator;
class OLPLUtils;

/// Opens the one window of nearby devices, which closes when the interaction is released.
/// Yields null without a view model.
class OLDiscoveryWindowUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    // Copied whole into each interaction, so its shared pointers keep the services alive for as
    // long as the factory or an interaction exists. plUtils and discoveryMediator are used without
    // a null check and must be set, the mediator as soon as an interaction is constructed.
    struct Dependencies {
        OLDiscoveryWindowViewModelFactory viewModelFactory;
        OLPLDiscoveryViewModelFactory plDiscoveryViewModelFactory;
        OLPLItemContextMenuViewModelFactory plItemContextMenuViewModelFactory;
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
        std::shared_ptr<OLPLUtils> plUtils;
        std::shared_ptr<OLDiscoveryMediator> discoveryMediator;
    };

    explicit OLDiscoveryWindowUserInteractionsFactory(Dependencies dependencies)
        : m_dependencies(std::move(dependencies))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const Dependencies m_dependencies;
};

} // namespace ol
