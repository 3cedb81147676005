/*
 * Turns an alert value into a message window and the index of the pressed button back into an
 * answer. The blocking and the sheet form each build a fresh window from the alert's fields.
 * Errors take the same road: their recovery options become the buttons, and the pressed index
 * picks the recovery to attempt.
 */
#include "ui_base/message_boxes/OLAlert.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/MessageWindowController.h"

namespace ol {
namespace {

std::shared_ptr<MessageWindowController> windowFor(const OLAlert& alert)
{
    return make<MessageWindowController>(MessageContent{
        .title = alert.messageText, .text = alert.informativeText, .icon = alert.icon, .buttons = alert.buttons});
}

// Button 0 gives 1000 and button 2 gives 1002. A fourth button would give 1003, which has no name
// in the enum.
AlertResult resultOf(std::optional<int> pressed)
{
    return pressed ? static_cast<AlertResult>(static_cast<int>(AlertResult::FirstButton) + *pressed)
                   : AlertResult::NoAnswer;
}

void recover(const Error& error, std::optional<int> pressed)
{
    // An error without options still shows an OK button with index 0. As 0 < 0 is false, pressing
    // it attempts nothing.
    if (pressed && *pressed < error.recoveryOptions.size())
        error.attemptRecovery(*pressed);
}

} // namespace

OLAlert OLAlert::alertWithError(const Error& error)
{
    return {
        .messageText = error.errorDescription.isEmpty() ? QString(L10nGlobal::IDS_ERROR) : error.errorDescription,
        .informativeText = error.recoverySuggestion,
        .buttons = error.recoveryOptions,
        .icon = ol::icon(u"error_outline"_s, ColorRole::Warning),
    };
}

AlertResult OLAlert::runModal() const
{
    return resultOf(windowFor(*this)->run(nullptr));
}

void OLAlert::beginSheet(QWidget* parent, Callback<void(AlertResult)> completion) const
{
    windowFor(*this)->begin(parent, [completion](std::optional<int> pressed) { completion(resultOf(pressed)); });
}

void presentError(Error error)
{
    const std::optional<int> pressed = windowFor(OLAlert::alertWithError(error))->run(nullptr);
    recover(error, pressed);
}

void presentErrorAsSheet(const Error& error, QWidget* parent)
{
    // The error is captured by value, because the sheet outlives this call.
    windowFor(OLAlert::alertWithError(error))->begin(parent, [error](std::optional<int> pressed) {
        recover(error, pressed);
    });
}

} // namespace ol
