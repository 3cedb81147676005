/*
 * Defines the string keys by which the pages of the main window are told apart.
 */
#pragma once

#include <QString>

namespace ol {

/// Names a page of the main window. Hosts store these, so the values never change.
using OLMainWindowTabIdentifier = QString;

// The alias is a plain QString, so the compiler accepts any text where an identifier is expected;
// use these constants so that a misspelt key cannot slip through.
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierAccount = QStringLiteral("account");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierRemoteControl = QStringLiteral("remoteControl");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierRemoteAccess = QStringLiteral("remoteAccess");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierMeeting = QStringLiteral("meeting");
// The value has a capital L, unlike the constant's name, and QString compares case-sensitively by
// default.
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierPartnerlist = QStringLiteral("partnerList");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierChat = QStringLiteral("chat");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierVantor = QStringLiteral("vantor");
inline const OLMainWindowTabIdentifier OLMainWindowTabIdentifierOnboarding = QStringLiteral("onboarding");

} // namespace ol
