/*
 * Shows two agreement dialogs with sample texts in two ways: from scenes, which drop the answer,
 * and from buttons in the preferences, which report it in an alert sheet. Both ways pass the same
 * text constants to the same show functions, so an edited text changes in both places. Only the
 * button path, through asking(), uses the result.
 */
#include "core_ui/windows/OLWindow.h"
#include "dialogs/agreements/AgreementWindowController.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <QPointer>

namespace ol::sample {
namespace {

const QString disclaimer =
    u"A supporter who connects to this computer can see its screen, use its mouse and keyboard, and copy files.\n\n"
    "Close anything private before the session starts, and give your password only to someone whom you have asked "
    "for help. You can end a session at any time.\n\n"
    "Fernwood Labs keeps a record of who connected, and for how long."_s;

const QString termsOfService =
    u"1. About this text\nThis is a sample, and binds nobody. A real host shows its own terms here.\n\n"
    "2. Using the service\nConnect only to computers whose owners have agreed to it.\n\n"
    "3. Your account\nKeep your password to yourself. Tell us at once if you think that someone else knows it.\n\n"
    "4. Recordings\nBefore you record a session or a meeting, tell everyone who takes part.\n\n"
    "5. Availability\nWe announce planned maintenance a week ahead.\n\n"
    "6. Changes\nWhen these terms change, we will ask you to accept them again.\n\n"
    "7. Leaving\nYou can delete your account whenever you like. Your list of partners is deleted with it."_s;

// Binds a show function and its text into a button handler. The text is captured by value, so the
// handler does not depend on the caller's argument.
auto asking(bool (*show)(const QString&), const QString& text)
{
    return [show, text](OLWindow* preferences) {
        // The preferences window may be closed or destroyed by the time show() returns. The
        // QPointer turns null on destruction, and isClosed() covers a window that still exists but
        // is no longer open.
        const QPointer parent(preferences);
        const bool accepted = show(text);
        if (parent && !parent->isClosed())
            OLAlert{.messageText = accepted ? u"You accepted"_s : u"You declined"_s}.beginSheet(parent);
    };
}

const Scenes scenes{
    {u"dialogs/disclaimer"_s, [](Stage&) { OLDisclaimerWindowController::showDisclaimer(disclaimer); }},
    {u"dialogs/terms_of_service"_s,
     [](Stage&) { OLTermsOfServiceWindowController::showTermsOfService(termsOfService); }},
};

const PreferencesButtons buttons{
    {OLPreferencePaneType::Security, u"Disclaimer"_s, u"What a supporter can see and do"_s,
     asking(OLDisclaimerWindowController::showDisclaimer, disclaimer)},
    {OLPreferencePaneType::Account, u"Terms of service"_s, u"Read and accept the terms"_s,
     asking(OLTermsOfServiceWindowController::showTermsOfService, termsOfService)},
};

} // namespace
} // namespace ol::sample
