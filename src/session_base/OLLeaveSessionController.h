#pragma once

#include "foundation/Object.h"
#include "view_models/session_base/OLLeaveSessionViewModel.h"

#include <memory>

class QWidget;

namespace ol {

class OLMessageBoxFactory;

/// Asks whether to leave a session, and leaves it.
class OLLeaveSessionController : public Object {
public:
    /// Decides the words of the question.
    enum class Kind { RemoteControl, NonCollaboration };

    OLLeaveSessionController(Kind kind, std::shared_ptr<OLLeaveSessionViewModel> viewModel,
                             std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    /// Blocks while it asks, if the view model wants the user asked. The question is a sheet on the window that holds
    /// `parent`, and that window's close answers it with no.
    bool shouldLeaveSession(QWidget* parent = nullptr);
    /// Leaves at the user's wish. Neither of these asks.
    void leaveSession() { leaveSessionWithType(OLLeaveSessionType::ByUser); }
    void leaveSessionWithType(OLLeaveSessionType type);

    bool needsConfirmation() const { return m_viewModel->needsConfirmation(); }

private:
    const Kind m_kind;
    const std::shared_ptr<OLLeaveSessionViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

class OLLeaveSessionControllerFactory {
public:
    virtual ~OLLeaveSessionControllerFactory() = default;

    /// Null when there is no view model.
    virtual std::shared_ptr<OLLeaveSessionController> newLeaveSessionController() = 0;
};

class OLLeaveSessionControllerFactoryImpl : public OLLeaveSessionControllerFactory {
public:
    static std::shared_ptr<OLLeaveSessionControllerFactory>
    factoryForRemoteControl(OLLeaveSessionViewModelFactory viewModelFactory,
                            std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    static std::shared_ptr<OLLeaveSessionControllerFactory>
    factoryForNonCollaboration(OLLeaveSessionViewModelFactory viewModelFactory,
                               std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    OLLeaveSessionControllerFactoryImpl(OLLeaveSessionController::Kind kind,
                                        OLLeaveSessionViewModelFactory viewModelFactory,
                                        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLLeaveSessionController> newLeaveSessionController() override;

private:
    const OLLeaveSessionController::Kind m_kind;
    const OLLeaveSessionViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
