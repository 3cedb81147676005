#include "partner_list/dialogs/OLPLAssignServiceCaseViewController.h"

#include "partner_list/dialogs/DialogHeader.h"
#include "partner_list/dialogs/NamedChoice.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

struct ui::OLPLAssignServiceCaseView {
    QLabel* dialogTitle = title();
    QLabel* groupLabel = caption();
    QComboBox* groups = comboBox();
    QLabel* assigneeLabel = note();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_ASSIGN_BUTTON);

    QWidget* root =
        Page{
            dialogHeader(u"assignment_ind"_s, dialogTitle),
            Form{{groupLabel, groups}, assigneeLabel},
            ButtonRow{cancelButton, okButton},
        }
            .gap(Gap::Large)
            .width(PartnerDialogWidth);
};

OLPLAssignServiceCaseViewController::OLPLAssignServiceCaseViewController(
    std::shared_ptr<OLPLAssignServiceCaseViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
    observe(this, m_viewModel->title, &OLViewController::setTitle);
}

OLPLAssignServiceCaseViewController::~OLPLAssignServiceCaseViewController() = default;

QWidget* OLPLAssignServiceCaseViewController::loadView()
{
    m_view = std::make_unique<ui::OLPLAssignServiceCaseView>();
    return m_view->root;
}

void OLPLAssignServiceCaseViewController::viewDidLoad()
{
    bindText(m_view->dialogTitle, m_viewModel->title);
    bindText(m_view->groupLabel, m_viewModel->groupLabel);
    bind(m_view->groups, m_viewModel->groupLabel, &QWidget::setAccessibleName);
    bindNamedChoice(*this, m_view->groups, m_viewModel->groups, m_viewModel->selectedGroup);
    bindTextOrHide(m_view->assigneeLabel, m_viewModel->assigneeLabel);
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

void OLPLAssignServiceCaseViewController::closeDialogOK()
{
    // A failure is shown also when the dialog has gone, or the user would take the case for assigned.
    const auto finish = weakCallback(this, [this] { OLPartnerListBaseViewController::closeDialogOK(); });
    m_viewModel->commitChanges([finish](const std::optional<Error>& error) {
        if (error)
            presentError(*error);
        else
            finish();
    });
}

} // namespace ol
