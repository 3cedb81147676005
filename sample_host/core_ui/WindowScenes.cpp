/*
 * Shows a window for one computer and opens the same rename dialog over it, once as a sheet and
 * once as a popover. Each controller creates a view struct in loadView, wires it in viewDidLoad
 * and reaches its widgets through that struct afterwards. The computer's name lives in a label:
 * its text fills the dialog's field at load and is written back when the dialog closes with OK.
 */
#include "core_ui/controllers/OLDialogViewController.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLPopover.h"
#include "foundation/CommonTexts.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

using namespace ui;

struct ComputerView {
    QLabel* name = title(u"Reception desk"_s);
    QPushButton* renameInSheet = button(u"Rename in a sheet"_s);
    QPushButton* renameInPopover = button(u"Rename in a popover"_s);

    // Has to stay the last member: members are initialised in the order of declaration, and this
    // one uses the label and both buttons.
    QWidget* root =
        Page{name, caption(u"Online, last connected yesterday"_s), Row{renameInSheet, renameInPopover}, stretch};
};

struct RenameView {
    QLineEdit* name = textField();
    QPushButton* cancel = button(L10nGlobal::IDS_CANCEL);
    QPushButton* save = accentButton(L10nGlobal::IDS_SAVE);

    QWidget* root =
        Page{
            heading(u"Rename computer"_s),
            note(u"Everyone who shares this group will see the new name."_s),
            Form{{L10nGlobal::IDS_NAME, name}},
            ButtonRow{cancel, save},
        }
            .width(340);
};

/// The same controller serves as a sheet and as a popover.
class RenameViewController : public OLDialogViewController {
public:
    explicit RenameViewController(QLabel* name)
        : m_name(name)
    {
    }

    void closeDialogOK() override
    {
        // The field is read before the base class closes the dialog, while the view is certain to
        // exist. The text is taken as it stands, even when empty.
        m_name->setText(m_view->name->text());
        OLDialogViewController::closeDialogOK();
    }

protected:
    QWidget* loadView() override
    {
        m_view = std::make_unique<RenameView>();
        return m_view->root;
    }

    void viewDidLoad() override
    {
        setTitle(u"Rename computer"_s);
        m_view->name->setText(m_name->text());
        setDialogButtons(m_view->save, m_view->cancel);
    }

private:
    // Belongs to the computer's view and is not owned here, so that label has to outlive this
    // controller.
    QLabel* const m_name;
    // Owns the struct of pointers only; destroying it deletes no widget.
    std::unique_ptr<RenameView> m_view;
};

class ComputerViewController : public OLViewController {
public:
    void renameInSheet()
    {
        window()->olBeginSheet(make<OLViewContainerWindowController>(make<RenameViewController>(m_view->name)));
    }

    void renameInPopover()
    {
        make<OLPopover>(make<RenameViewController>(m_view->name))
            ->showRelativeToRect({}, m_view->renameInPopover, Qt::BottomEdge);
    }

protected:
    QWidget* loadView() override
    {
        m_view = std::make_unique<ComputerView>();
        return m_view->root;
    }

    void viewDidLoad() override
    {
        onClick(m_view->renameInSheet, &ComputerViewController::renameInSheet);
        onClick(m_view->renameInPopover, &ComputerViewController::renameInPopover);
    }

private:
    std::unique_ptr<ComputerView> m_view;
};

std::shared_ptr<ComputerViewController> showComputer(Stage& stage)
{
    auto controller = make<ComputerViewController>();
    stage.show(controller, {640, 420});
    // The rename calls that follow use m_view and window(), so the controller must have been shown
    // before it is returned.
    stage.settle();
    return controller;
}

const Scenes scenes{
    {u"core_ui/sheet"_s, [](Stage& stage) { showComputer(stage)->renameInSheet(); }},
    {u"core_ui/popover"_s, [](Stage& stage) { showComputer(stage)->renameInPopover(); }},
};

} // namespace
} // namespace ol::sample
