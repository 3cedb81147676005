#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"

#include <QIcon>
#include <QStringList>

class QWidget;

namespace ol {

/// An alert's answer, by the order of its buttons. `NoAnswer`: its window was taken away.
enum class AlertResult { NoAnswer = -1, FirstButton = 1000, SecondButton = 1001, ThirdButton = 1002 };

/// A message that needs no message-box factory. It is a value: fill it in and run it.
///
///     OLAlert{.messageText = question, .buttons = {remove, cancel}}.beginSheet(view(), completion);
///
/// Escape and the close box press the Cancel, Close or No button, else the only one, else nothing.
struct OLAlert {
    QString messageText;
    QString informativeText;
    /// The first is the default button. None: a single OK.
    QStringList buttons;
    QIcon icon;

    /// The error's texts, and its recovery options as the buttons. `presentError` also recovers.
    static OLAlert alertWithError(const Error& error);

    AlertResult runModal() const;

    /// A sheet on the window that holds `parent`; free-standing with a null parent. Does not block.
    void beginSheet(QWidget* parent, Callback<void(AlertResult)> completion = {}) const;
};

/// Shows the error application-modal and attempts the recovery that the user chooses: the application's own error
/// presentation. It shows whoever asked, as long as the application runs a user interface; once the host has torn
/// that down, nothing shows, as no window does, and nothing is recovered.
void presentError(Error error);

/// The same as a sheet that does not block, on the window that holds `parent`.
void presentErrorAsSheet(const Error& error, QWidget* parent);

} // namespace ol
