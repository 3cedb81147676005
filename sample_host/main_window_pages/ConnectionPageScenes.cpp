/*
 * Brings the remote control and remote access pages into their various states by working them like
 * a user: typing, pressing buttons and opening menus. A scene shows its page through a Visit and
 * then runs its steps on it. The steps find widgets by type or by the start of their title, so a
 * changed title in the page has to be changed here too.
 */
#include "core_ui/controls/OLMouseDownComboBox.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/remote_access/SampleRemoteAccess.h"
#include "sample_host/main_window_pages/remote_control/SampleUnattendedAccess.h"
#include "sample_host/support/Scene.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeView>

namespace ol::sample {

namespace {

/// A page on the stage, worked as a user would.
class Visit {
public:
    Visit(Stage& stage, const OLMainWindowTabIdentifier& page)
        : window(showPages(stage, page, pages)->window())
        , m_stage(stage)
    {
    }

    // Gives the first visible widget of the type in the window. There has to be one, as the result
    // of the search is used without a test.
    template <typename Widget>
    Widget* visible() const
    {
        const auto all = window->findChildren<Widget*>();
        return *std::ranges::find_if(all, &QWidget::isVisible);
    }

    void press(const QString& titleStart) const
    {
        // An open sheet is searched instead of the page under it, so a title that both have is
        // pressed on the sheet.
        const QWidget* top = window->attachedSheet() ? window->attachedSheet() : window;
        const auto buttons = top->findChildren<QAbstractButton*>();
        const auto matches = [&](auto* button) { return button->isVisible() && button->text().startsWith(titleStart); };
        (*std::ranges::find_if(buttons, matches))->click();
        // Lets the page take in the click before the next step looks for what it opened.
        m_stage.settle();
    }

    void type(const QString& text) const
    {
        auto* box = visible<OLMouseDownComboBox>();
        box->setFocus();
        // Inserts at the cursor, so text that is already in the field stays.
        box->lineEdit()->insert(text);
        m_stage.settle();
    }

    // Has to stay above window: members are initialised in the order they are declared, and window
    // is made from these pages.
    const std::shared_ptr<SamplePages> pages = make<SamplePages>();
    OLWindow* const window;

private:
    Stage& m_stage;
};

using Steps = std::function<void(const Visit&)>;

Scene onPage(const QString& name, const OLMainWindowTabIdentifier& page, const Steps& steps)
{
    return {u"main_window_pages/"_s + name, [page, steps](Stage& stage) {
                const Visit visit(stage, page);
                // Scenes that show the page as it opens have no steps, and calling an empty
                // function would throw.
                if (steps)
                    steps(visit);
            }};
}

// The state carries its own slash, so an empty one names the page itself:
// main_window_pages/remote_control, next to main_window_pages/remote_control/narrow.
Scene remoteControl(const QString& state, const Steps& steps = {})
{
    return onPage(u"remote_control"_s + state, OLMainWindowTabIdentifierRemoteControl, steps);
}

Scene remoteAccess(const QString& state, const Steps& steps = {})
{
    return onPage(u"remote_access"_s + state, OLMainWindowTabIdentifierRemoteAccess, steps);
}

void showRecentPartners(const Visit& visit)
{
    auto* box = visit.visible<OLMouseDownComboBox>();
    box->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The key goes straight to the box and is handled before the call returns, so the event can
    // live on the stack.
    QCoreApplication::sendEvent(box, &down);
}

Steps typeAndPress(const QString& text, const QString& button)
{
    // Copies both strings, as the steps run long after this function has returned.
    return [=](const Visit& visit) {
        visit.type(text);
        visit.press(button);
    };
}

void revokeEasyAccess(const Visit& visit)
{
    SampleUnattendedAccess& options = *visit.pages->unattendedAccess;
    // The button that is pressed below carries the account's name in its title, so the assignment
    // and the name have to be set first.
    options.assignAccountState.set(true);
    options.assignedAccountName.set(SampleAccount::userName);
    options.easyAccessState.set(true);
    visit.press(SampleAccount::userName + u" needs"_s);
}

void showComputerMenu(const Visit& visit)
{
    // The event goes to the viewport, since a Qt item view takes the position of a context menu in
    // viewport coordinates. The global position is worked out from the same point, so the two
    // agree.
    QWidget* rows = visit.visible<OLTableView>()->viewport();
    const QPoint position(140, 40);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, rows->mapToGlobal(position));
    QCoreApplication::sendEvent(rows, &event);
}

void addNewComputer(const Visit& visit)
{
    visit.press(u"Add a computer"_s);
    // The first press opened a sheet, so this one looks for its button there.
    visit.press(u"A new computer"_s);
}

/// A computer that is listed already is refused, and the refusal is a sheet on the page.
void addListedComputer(const Visit& visit)
{
    visit.press(u"Add a computer"_s);
    auto* tree = visit.window->attachedSheet()->findChild<QTreeView*>();
    tree->expandAll();
    const QAbstractItemModel* model = tree->model();
    // Searches below the top level too, as the computer may sit inside a group, and takes one
    // exact match. Without a match the scene ends with the sheet still open.
    const auto found = model->match(model->index(0, 0), Qt::DisplayRole, u"Build server"_s, 1, Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    tree->setCurrentIndex(found.first());
    visit.press(u"Add"_s);
}

// The names have to differ from one another to tell the scenes apart. An entry without steps shows
// the page as it opens; the others work on pages of their own, so clearing the computers in one
// leaves the rest filled.
const Scenes scenes{
    remoteControl({}),
    remoteControl(u"/narrow"_s, [](const Visit& visit) { visit.window->resize(800, 480); }),
    remoteControl(u"/recent_partners"_s, showRecentPartners),
    remoteControl(u"/filtered"_s, [](const Visit& visit) { visit.type(u"in"_s); }),
    remoteControl(u"/connecting"_s, typeAndPress(u"604 118 352"_s, u"Connect"_s)),
    remoteControl(u"/error"_s, typeAndPress(u"12-34"_s, u"Connect"_s)),
    remoteControl(u"/add_partner"_s, typeAndPress(u"377 420 815"_s, u"Add partner"_s)),
    remoteControl(u"/stop_starting"_s, [](const Visit& visit) { visit.press(u"Open Orvalink"_s); }),
    remoteControl(u"/assign"_s, [](const Visit& visit) { visit.press(u"Let my account"_s); }),
    remoteControl(u"/revoke_easy_access"_s, revokeEasyAccess),

    remoteAccess({}, [](const Visit& visit) { visit.visible<OLTableView>()->selectRow(0); }),
    remoteAccess(u"/empty"_s, [](const Visit& visit) { visit.pages->remoteAccess->endpoints.clear(); }),
    remoteAccess(u"/menu"_s, showComputerMenu),
    remoteAccess(u"/add_from_list"_s, [](const Visit& visit) { visit.press(u"Add a computer"_s); }),
    remoteAccess(u"/add_new"_s, addNewComputer),
    remoteAccess(u"/add_refused"_s, addListedComputer),
};

} // namespace

} // namespace ol::sample
