#pragma once

#include "foundation/Callback.h"

#include <QIcon>
#include <QString>

#include <optional>

namespace ol {

/// A message box's answer. `Default` is the yes of a yes-or-no question.
enum class MessageBoxResult { NoAnswer = -1, Default = 0, Alternate = 1, Other = 2, Miscellaneous = 3 };

enum class ButtonTitleType {
    OK = 1,
    Cancel = 2,
    Replace = 5,
    Skip = 6,
    ReplaceAll = 11,
    Delete = 20,
    Clear = 27,
    ChooseFolder = 29,
    Continue = 33,
    Yes = 35,
    No = 37,
    Invite = 48,
    LearnMore = 53,
};

/// A type outside the cases reads "OK".
QString buttonTitle(ButtonTitleType type);

/// What a message box shows and does.
struct OLMessageBoxData {
    struct Button {
        /// A button without a title is left out, but for the default button, which then reads "OK".
        QString title;
        Callback<void()> callback;
    };

    QString title;
    QString message;
    QIcon image;

    Button defaultButton;
    Button alternateButton;
    Button otherButton;
    Button miscellaneousButton;

    quint64 accountId = 0;
    std::optional<QString> imageURL;
    bool shouldLoadAccountImage = false;

    MessageBoxResult timerButton = MessageBoxResult::Default;
    int timerSeconds = 0;

    QString additionalCheckButtonTitle;
    bool additionalCheckButtonState = false;

    bool blockedForRemoteInput = false;
    bool dismissesWithoutAnswer = false;

    Callback<void(MessageBoxResult)> messageBoxCallback;
};

} // namespace ol
