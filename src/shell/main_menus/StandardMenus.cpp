#include "shell/main_menus/StandardMenus.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "shell/main_menus/MainMenuTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

namespace ol {

namespace {

/// Which of the Edit menu's commands a control can carry out now.
struct EditAbilities {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
};

EditAbilities abilitiesOf(const QWidget* control)
{
    // An editable box keeps the focus itself, and hands the keys on to its field.
    if (const auto* box = qobject_cast<const QComboBox*>(control); box && box->lineEdit())
        control = box->lineEdit();
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        const bool canCopy = field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
        return {.undo = field->isUndoAvailable(),
                .redo = field->isRedoAvailable(),
                .cut = canCopy && !field->isReadOnly(),
                .copy = canCopy,
                .paste = !field->isReadOnly(),
                .selectAll = true};
    }
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control)) {
        const bool canCopy = area->textCursor().hasSelection();
        return {.undo = area->document()->isUndoAvailable(),
                .redo = area->document()->isRedoAvailable(),
                .cut = canCopy && !area->isReadOnly(),
                .copy = canCopy,
                .paste = !area->isReadOnly(),
                .selectAll = true};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {.copy = label->hasSelectedText(), .selectAll = true};
    if (!control || qobject_cast<const QAbstractButton*>(control))
        return {};

    // A list or a web page cannot be asked, and ignores what does not apply.
    const bool takesText = control->testAttribute(Qt::WA_InputMethodEnabled);
    return {
        .undo = takesText, .redo = takesText, .cut = takesText, .copy = true, .paste = takesText, .selectAll = true};
}

/// While it lives, keys that are sent to the control reach it and set off no shortcut.
class ShortcutBarrier final : public QObject {
public:
    explicit ShortcutBarrier(QWidget* control) { control->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        event->accept();
        return true;
    }
};

/// The keys are the one way of asking that every kind of control understands.
void pressKeys(QWidget* control, const QKeySequence& keys)
{
    if (!control || keys.isEmpty())
        return;
    // They are also the shortcut of the item that sends them.
    const ShortcutBarrier barrier(control);
    QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
    QApplication::sendEvent(control, &press);
}

MenuAction onFrontWindow(void (OLWindow::*command)())
{
    return [command] {
        OLWindow* key = Application::keyWindow();
        if (OLWindow* window = key ? key : Application::mainWindow())
            (window->*command)();
    };
}

MenuEntries windowItems()
{
    MenuEntries items{
        {.title = L10nGlobal::IDS_MAIN_MENU_MINIMIZE,
         .shortcut = Qt::CTRL | Qt::Key_M,
         .action = onFrontWindow(&OLWindow::miniaturize)},
        {.title = L10nGlobal::IDS_CLOSE,
         .shortcut = Qt::CTRL | Qt::Key_W,
         .action = onFrontWindow(&OLWindow::performClose)},
        menuSeparator(),
    };
    std::ranges::move(MainMenu::windowsItems(), std::back_inserter(items));
    return items;
}

void helpWebhelp()
{
    openAsURL(Addresses::current().onWebsite(L10nGlobal::IDS_SUPPORT_LINK).toString());
}

void helpWebsite()
{
    openAsURL(Addresses::current().onWebsite(L10nGlobal::IDS_HOMEPAGE_LINK_HELP).toString());
}

} // namespace

MenuEntry editMenu(QObject* owner)
{
    // An open menu takes the focus, so the control that had it before is remembered.
    const auto focused = std::make_shared<QPointer<QWidget>>(QApplication::focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, owner, [focused](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMenu*>(now) && !qobject_cast<QMenuBar*>(now))
            *focused = now;
    });
    const auto target = [focused] { return *focused && (*focused)->isActiveWindow() ? focused->data() : nullptr; };

    const auto item = [target](const QString& title, QKeySequence::StandardKey keys, bool EditAbilities::*ability) {
        return MenuEntry{.title = title,
                         .shortcut = keys,
                         .enabled = [target, ability] { return abilitiesOf(target()).*ability; },
                         .action = [target, keys] { pressKeys(target(), keys); },
                         .keepsEditing = true};
    };
    return {.title = L10nGlobal::IDS_EDIT,
            .tag = editMenuTag,
            .items = {
                item(L10nGlobal::IDS_MAIN_MENU_UNDO, QKeySequence::Undo, &EditAbilities::undo),
                item(L10nGlobal::IDS_MAIN_MENU_REDO, QKeySequence::Redo, &EditAbilities::redo),
                menuSeparator(),
                item(L10nGlobal::IDS_MAIN_MENU_CUT, QKeySequence::Cut, &EditAbilities::cut),
                item(L10nGlobal::IDS_COPY, QKeySequence::Copy, &EditAbilities::copy),
                item(L10nGlobal::IDS_MAIN_MENU_PASTE, QKeySequence::Paste, &EditAbilities::paste),
                menuSeparator(),
                item(L10nGlobal::IDS_MAIN_MENU_SELECT_ALL, QKeySequence::SelectAll, &EditAbilities::selectAll),
            }};
}

MenuEntry windowMenu()
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_WINDOW, .items = windowItems(), .needsUpdate = [](OLMenu& menu) {
                menu.setItems(windowItems());
            }};
}

MenuEntry quitItem(MenuAction action)
{
    return {.title = L10nGlobal::IDS_EXIT, .shortcut = Qt::CTRL | Qt::Key_Q, .action = std::move(action)};
}

MenuEntry webHelpItem()
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_WEB_HELP, .shortcut = Qt::Key_F1, .action = [] { helpWebhelp(); }};
}

MenuEntry websiteItem()
{
    return {.title = L10nGlobal::IDS_MAIN_MENU_WEBSITE, .action = [] { helpWebsite(); }};
}

} // namespace ol
