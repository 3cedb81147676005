/*
 * A fixture for tests that work the partner list dialogs through simulated mouse and keyboard
 * input. The lookup helpers find the newest window again on each call, so a sheet that opens takes
 * over from the window beneath it until it closes. Each test gets its own account, mediator and
 * utils.
 */
#pragma once

#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QComboBox>

namespace ol::test {

class PartnerDialogTest : public UiTest {
protected:
    using Kind = sample::AccountEntry::Kind;

    /// The newest window on the screen, or null.
    static OLWindow* dialog()
    {
        const QList<OLWindow*> windows = Application::windows();
        const auto shown = std::find_if(windows.rbegin(), windows.rend(), std::mem_fn(&OLWindow::isOnScreen));
        return shown == windows.rend() ? nullptr : *shown;
    }

    static OLPartnerListOutlineViewImpl* outline() { return find<OLPartnerListOutlineViewImpl>(dialog()); }

    /// The names in the newest window's picker, from the top.
    static QStringList rows()
    {
        const auto controller = std::dynamic_pointer_cast<OLPartnerListOutlineViewController>(
            OLViewController::of(outline()->parentWidget()));
        QStringList names;
        // The list's size doubles as the next row number; a null item past the last row ends the
        // loop.
        while (const auto item = controller->itemAtRow(int(names.size())))
            names.append(item->displayName());
        return names;
    }

    // The name has to be among rows(); of several equal names the first row is taken.
    static QPoint centerOfRow(const QString& name)
    {
        const QModelIndex index = outline()->indexOfRow(int(rows().indexOf(name)));
        // Scrolls first, since visualRect() is relative to the current scroll position.
        outline()->scrollTo(index);
        return outline()->visualRect(index).center();
    }

    static void pick(const QString& name, Qt::KeyboardModifiers modifiers = {})
    {
        clickAt(outline()->viewport(), centerOfRow(name), Qt::LeftButton, modifiers);
    }

    /// Goes through the box's choices with the arrow keys.
    static void choose(QComboBox* box, const QString& title)
    {
        // The sign gives the direction: from index 3 to 1 makes -2, so two presses of Up.
        const int steps = box->findText(title) - box->currentIndex();
        for (int step = 0; step < std::abs(steps); ++step)
            pressKey(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    const std::shared_ptr<sample::SampleAccount> account = sample::SampleAccount::filled();
    // Declared before utils, whose initialiser uses it.
    const std::shared_ptr<OLPLSelectionMediator> mediator = std::make_shared<OLPLSelectionMediator>();
    const std::shared_ptr<OLPLUtils> utils = sample::plUtils(mediator);
};

} // namespace ol::test
