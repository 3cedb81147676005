#include "core_ui/bindings/Editing.h"

#include "core_ui/bindings/DeferredWrite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>

namespace ol {
namespace {

/// An in-place editor writes when it loses the focus, which a toolbar button or a menu does not take.
void endInPlaceEditing()
{
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* widget = focused; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
        if (view && widget == view->viewport() && !qobject_cast<QAbstractButton*>(focused)) {
            view->setFocus();
            return;
        }
    }
}

} // namespace

void commitEditing()
{
    endInPlaceEditing();
    DeferredWrite::commitAll();
}

} // namespace ol
