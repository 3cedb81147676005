#pragma once

#include "foundation/Object.h"
#include "view_models/session_base/OLRemoteScreenSessionMessageViewModel.h"

#include <QPointer>

#include <memory>

namespace ol {

class OLMessageBox;
class OLMessageBoxFactory;
class OLViewController;

/// Shows a remote screen's messages as a sheet on its window. A message replaces the one before, and goes with
/// the handler.
class OLRemoteScreenSessionMessageHandler : public Object {
public:
    OLRemoteScreenSessionMessageHandler(std::shared_ptr<OLRemoteScreenSessionMessageViewModel> viewModel,
                                        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                        OLViewController* viewController);
    ~OLRemoteScreenSessionMessageHandler() override;

protected:
    void didConstruct() override;

private:
    void showMessage(const QString& title, const QString& message);

    const std::shared_ptr<OLRemoteScreenSessionMessageViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const QPointer<OLViewController> m_viewController;
    std::weak_ptr<OLMessageBox> m_box;
};

} // namespace ol
