#pragma once

#include "foundation/Object.h"
#include "view_models/dialogs/request_help/OLRequestHelpViewModel.h"

namespace ol {
class OLWindowController;
}

namespace ol::sample {

/// A request without a name fails, and only three can be withdrawn. What was typed is there again next time.
class SampleRequestHelpViewModel : public Object, public OLRequestHelpViewModel {
public:
    SampleRequestHelpViewModel();

    void initializeSupportSessionWithCompletionHandler(
        Completion<OLInitializeSupportSessionError> completionHandler) override;
    void createNewSupportSessionWithName(const QString& name, const QString& description,
                                         Completion<OLCreateNewSupportSessionError> completionHandler) override;
    void deleteSessionWithCompletionHandler(Completion<OLDeleteSupportSessionError> completionHandler) override;
    void cancelWithName(const QString& name, const QString& description) override;
    /// Opens a sample chat window.
    void startChat() override;
    void requestHelpDidStart() override { isRequestingHelp.set(true); }
    void requestHelpDidStop() override { isRequestingHelp.set(false); }

    Observable<bool> isRequestingHelp;
    int withdrawalsLeft = 3;

private:
    void remember(const QString& name, const QString& description);

    int m_nextNumber = 527;
    std::weak_ptr<OLWindowController> m_chatWindow;
};

} // namespace ol::sample
