#pragma once

namespace ol {

/// The step that a sign-in has reached.
enum class BuddyWindowState {
    Login = 1,     ///< E-mail address and password are asked for together.
    LoggingIn = 2, ///< Waiting for the server.
    LoggedIn = 3,
    TwoFactor = 4,
    SingleSignOn = 5,
    TwoStepEmail = 6,    ///< The address alone, which decides between a password and single sign-on.
    TwoStepPassword = 7, ///< The address turned out to need a password.
};

} // namespace ol
