#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

#include <QString>

#include <memory>
#include <tl/expected.hpp>

namespace ol {

enum class OLInitializeSupportSessionError { Failed };
enum class OLCreateNewSupportSessionError { Failed };
enum class OLDeleteSupportSessionError { TooManyDeleted };

/// The request for help that the user of this computer puts to a supporter.
class OLRequestHelpViewModel {
public:
    template <typename Failure>
    using Completion = Callback<void(const tl::expected<void, Failure>&)>;

    virtual ~OLRequestHelpViewModel() = default;

    virtual void
    initializeSupportSessionWithCompletionHandler(Completion<OLInitializeSupportSessionError> completionHandler) = 0;
    virtual void createNewSupportSessionWithName(const QString& name, const QString& description,
                                                 Completion<OLCreateNewSupportSessionError> completionHandler) = 0;
    virtual void deleteSessionWithCompletionHandler(Completion<OLDeleteSupportSessionError> completionHandler) = 0;
    /// The window closes, with this in its fields.
    virtual void cancelWithName(const QString& name, const QString& description) = 0;
    virtual void startChat() = 0;
    virtual void requestHelpDidStart() = 0;
    virtual void requestHelpDidStop() = 0;

    /// May be null.
    std::shared_ptr<OLCustomizationProperties> customizationProperties;
    Observable<QString> sessionName;
    Observable<QString> sessionDescription;
    Observable<QString> sessionIdentifier;
    Observable<bool> sessionInitialized;
    Observable<bool> sessionActive;
    Observable<bool> canStartChat;
};

} // namespace ol
