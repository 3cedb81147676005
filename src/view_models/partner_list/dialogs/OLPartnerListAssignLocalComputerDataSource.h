#pragma once

#include "foundation/Error.h"
#include "foundation/Observable.h"

#include <memory>
#include <optional>

namespace ol {

class OLAccountLoginViewModel;
class OLSSOBrowserViewModel;

/// Ties this computer to an account: the one that is signed in, or one that the user signs in to for the purpose.
class OLPartnerListAssignLocalComputerDataSource {
public:
    /// The `code` of an error that ends the dialog without a message.
    static constexpr int silentErrorCode = 9;

    virtual ~OLPartnerListAssignLocalComputerDataSource() = default;

    /// Any answer ends the dialog. A sign-in that the user can try again is reported to the delegate of
    /// `accountLoginViewModel` instead.
    virtual void requestAssignComputer(Callback<void(const std::optional<Error>&)> callback) = 0;
    /// Empties `signedInAccountName`.
    virtual void useOtherAccount() = 0;
    virtual void acceptTFAChallenge(int code) = 0;
    virtual void abortTFAChallenge() = 0;

    /// Takes the address and the password. Null if no other account can be used.
    std::shared_ptr<OLAccountLoginViewModel> accountLoginViewModel;

    /// Why the user is asked.
    Observable<QString> message;
    /// The account that will be used. While this is empty the dialog asks for an address and a password.
    Observable<QString> signedInAccountName;
    /// While a request is under way it cannot be made again.
    Observable<bool> isBusy;

    // Set by the dialog.
    Callback<void()> tfaChallengeStartedCallback;
    Callback<void(const std::shared_ptr<OLSSOBrowserViewModel>&)> showSSOLoginCallback;
};

struct OLPartnerListAssignLocalComputerDataSourceFactory {
    /// `isMDv2` asks for the newer kind of device management.
    Callback<std::shared_ptr<OLPartnerListAssignLocalComputerDataSource>(const QString& message, bool isMDv2)>
        newAssignLocalComputerDataSourceWithMessage;
};

} // namespace ol
