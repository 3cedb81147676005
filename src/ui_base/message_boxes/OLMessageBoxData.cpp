/*
 * Maps each button type to its localized title, with "OK" as the common fallback.
 */
#include "ui_base/message_boxes/OLMessageBoxData.h"

#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/MessageBoxTexts.h"

namespace ol {

QString buttonTitle(ButtonTitleType type)
{
    using namespace L10nGlobal;
    // There is no `default` label, so a compiler can warn when a new type lacks a case. Until it
    // gets one, such a type falls through to the last line and reads "OK", as does a cast number
    // such as 3.
    switch (type) {
    case ButtonTitleType::OK:
        break;
    case ButtonTitleType::Cancel:
        return IDS_CANCEL;
    case ButtonTitleType::Replace:
        return IDS_MESSAGE_BOX_REPLACE;
    case ButtonTitleType::Skip:
        return IDS_SKIP;
    case ButtonTitleType::ReplaceAll:
        return IDS_MESSAGE_BOX_REPLACE_ALL;
    case ButtonTitleType::Delete:
        return IDS_DELETE;
    case ButtonTitleType::Clear:
        return IDS_MESSAGE_BOX_CLEAR;
    case ButtonTitleType::ChooseFolder:
        return IDS_MESSAGE_BOX_CHOOSE_FOLDER;
    case ButtonTitleType::Continue:
        return IDS_CONTINUE;
    case ButtonTitleType::Yes:
        return IDS_YES;
    case ButtonTitleType::No:
        return IDS_NO;
    case ButtonTitleType::Invite:
        return IDS_MESSAGE_BOX_INVITE;
    case ButtonTitleType::LearnMore:
        return IDS_MESSAGE_BOX_LEARN_MORE;
    }
    return IDS_OK;
}

} // namespace ol
