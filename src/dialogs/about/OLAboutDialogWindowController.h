#pragma once

#include "view_models/dialogs/about/OLAboutDialogViewModel.h"

#include <QString>

#include <memory>

namespace ol {

class OLWindowController;

class OLAboutDialogWindowControllerFactory {
public:
    virtual ~OLAboutDialogWindowControllerFactory() = default;

    /// The caller shows the window; its controller keeps itself alive until the window closes, so hold it weakly.
    /// Null when the host gives no view model.
    virtual std::shared_ptr<OLWindowController> newAboutDialogWindowController() = 0;
};

class OLAboutDialogWindowControllerFactoryImpl final : public OLAboutDialogWindowControllerFactory {
public:
    /// `title` names the edition.
    OLAboutDialogWindowControllerFactoryImpl(OLAboutDialogViewModelFactory viewModelFactory, QString title);

    std::shared_ptr<OLWindowController> newAboutDialogWindowController() override;

private:
    const OLAboutDialogViewModelFactory m_viewModelFactory;
    const QString m_title;
};

} // namespace ol
