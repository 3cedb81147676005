#pragma once

#include "view_models/shell/main_windows/OLMainWindowModuleViewModel.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

#include <tl/expected.hpp>

#include <optional>

namespace ol {

enum class OLMainWindowPromptaidError { LoginFailed = 0, InvalidModule = 1 };
/// What has become of the service case. A new session identifier can help with the first two.
enum class OLMainWindowPromptaidCaseError { Closed = 0, Expired = 1, Invalid = 2, Other = 3 };
enum class OLMainWindowPromptaidTryRequestNewSessionIdError { Refused = 0 };

class OLMainWindowPromptaidDelegate {
public:
    virtual ~OLMainWindowPromptaidDelegate() = default;

    /// The host is ready for `initializeSupportSession`.
    virtual void canInitializeSession() = 0;
    /// Whether a new session identifier has been requested.
    virtual bool recoverFromError(OLMainWindowPromptaidCaseError error) = 0;
    /// Tells the user, whose only way on is to quit.
    virtual void handleError(OLMainWindowPromptaidCaseError error) = 0;
};

/// The main window of Promptaid, with which a customer asks for support and waits for it.
class OLMainWindowPromptaidViewModel : public OLMainWindowModuleViewModel {
public:
    template <typename Failure>
    using Completion = Callback<void(const tl::expected<void, Failure>&)>;

    /// The delegate has been set.
    virtual void readyToConnect() = 0;
    virtual void initializeSupportSession(Completion<OLMainWindowPromptaidError> completion) = 0;
    /// Whether a request is under way.
    virtual bool tryRequestNewSessionId(Completion<OLMainWindowPromptaidTryRequestNewSessionIdError> completion) = 0;
    /// Comes with each edit of the name. Report the name back in `sessionName`, at once or later.
    virtual void updateSessionName(const QString& name) = 0;
    /// Comes when the customer sends the request, where the description is shown.
    virtual void updateSessionName(const QString& name, const std::optional<QString>& sessionDescription) = 0;
    virtual void startChat() = 0;

    std::weak_ptr<OLMainWindowPromptaidDelegate> delegate;
    std::shared_ptr<OLHelporaCustomizationProperties> customizationProperties;

    /// The window shows what these are set to after `readyToConnect` has returned.
    Observable<QString> sessionName;
    Observable<QString> sessionDescription;
    Observable<bool> canStartChat;
};

struct OLMainWindowPromptaidViewModelFactory {
    Callback<std::shared_ptr<OLMainWindowPromptaidViewModel>()> newMainWindowPromptaidViewModel;
};

} // namespace ol
