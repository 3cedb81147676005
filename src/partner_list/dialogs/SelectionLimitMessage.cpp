#include "partner_list/dialogs/SelectionLimitMessage.h"

#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

namespace {

/// The sheet or modal dialog that the user is working in, or null.
OLWindow* blockingDialog()
{
    OLWindow* modal = Application::modalWindow();
    OLWindow* window = modal ? modal : Application::keyWindow();
    while (window && window->attachedSheet())
        window = window->attachedSheet();
    return window && (window == modal || window->isSheet()) ? window : nullptr;
}

} // namespace

void showSelectionLimitMessage(OLMessageBoxFactory& boxes, const QString& title, const QString& message)
{
    boxes.newMessageBoxWithTitle(title, message)->showMessageBoxAsSheet(blockingDialog());
}

void showSelectionLimitMessage(OLMessageBoxFactory& boxes, quint64 excess)
{
    showSelectionLimitMessage(boxes, L10nGlobal::IDS_SELECTION_LIMIT_EXCEEDED_CAPTION,
                              L10nGlobal::IDS_SELECTION_LIMIT_EXCEEDED_TEXT_P1(excess));
}

} // namespace ol
