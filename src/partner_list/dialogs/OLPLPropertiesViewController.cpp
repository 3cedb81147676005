#include "partner_list/dialogs/OLPLPropertiesViewController.h"

#include "partner_list/dialogs/NamedChoice.h"
#include "partner_list/dialogs/PropertiesForm.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <algorithm>

namespace ol {

namespace {

/// The rows that a type has besides the name. The view model can hide any of them.
struct FormKind {
    QStringView glyph;
    bool hasPartnerRows = false;
    bool hasPassword = false;
    bool hasOwnerRows = false;
};

std::optional<FormKind> formFor(OLPLPropertiesType type)
{
    switch (type) {
    case OLPLPropertiesType::Group:
        return FormKind{.glyph = u"folder"};
    case OLPLPropertiesType::SharedGroup:
        return FormKind{.glyph = u"folder_shared", .hasOwnerRows = true};
    case OLPLPropertiesType::Contact:
        return FormKind{.glyph = u"person", .hasPartnerRows = true};
    case OLPLPropertiesType::Computer:
        return FormKind{.glyph = u"desktop_windows", .hasPartnerRows = true, .hasPassword = true};
    case OLPLPropertiesType::None:
        break;
    }
    return std::nullopt;
}

/// What cannot be changed can still be read and copied.
template <class Field>
void setEditable(Field* field, bool editable)
{
    field->setReadOnly(!editable);
    Theme::setTextRole(field, editable ? ColorRole::Text : ColorRole::SecondaryText);
}

void setEditable(QComboBox* box, bool editable)
{
    box->setEnabled(editable);
}

} // namespace

std::shared_ptr<OLPLPropertiesViewController>
OLPLPropertiesViewController::create(std::shared_ptr<OLPLPropertiesViewModel> viewModel,
                                     std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                     std::shared_ptr<OLPLSelectionMediator> plSelectionMediator)
{
    if (!viewModel || !formFor(viewModel->type))
        return nullptr;
    return make<OLPLPropertiesViewController>(std::move(viewModel), std::move(messageBoxFactory),
                                              std::move(plSelectionMediator));
}

OLPLPropertiesViewController::OLPLPropertiesViewController(std::shared_ptr<OLPLPropertiesViewModel> viewModel,
                                                           std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                                           std::shared_ptr<OLPLSelectionMediator> plSelectionMediator)
    : m_viewModel(std::move(viewModel))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_plSelectionMediator(std::move(plSelectionMediator))
{
}

OLPLPropertiesViewController::~OLPLPropertiesViewController() = default;

void OLPLPropertiesViewController::didConstruct()
{
    m_viewModel->delegate = weakFrom(this);
    observe(this, m_viewModel->title, &OLViewController::setTitle);
}

QWidget* OLPLPropertiesViewController::loadView()
{
    m_view.reset(new ui::PropertiesForm{.glyph = formFor(m_viewModel->type).value_or(FormKind()).glyph.toString()});
    return m_view->root;
}

void OLPLPropertiesViewController::viewDidLoad()
{
    auto& model = *m_viewModel;
    const FormKind form = formFor(model.type).value_or(FormKind());

    std::vector<Reader<bool>> changeableRows;
    const auto bindRow = [this, &changeableRows](const auto& row, bool isInForm, const Observable<QString>& title,
                                                 const Observable<bool>& hidden, const Observable<bool>& editable) {
        bindText(row.label, title);
        bind(row.field, title, &QWidget::setAccessibleName);
        bindVisible(row.field, [isInForm, &hidden] { return isInForm && !hidden(); });
        bind(row.field, editable, [field = row.field](bool isEditable) { setEditable(field, isEditable); });
        changeableRows.emplace_back([isInForm, &hidden, &editable] { return isInForm && !hidden() && editable(); });
    };
    bindRow(m_view->name, true, model.nameTitle, model.isNameHidden, model.isNameEditable);
    bindRow(m_view->kestridID, form.hasPartnerRows, model.kestridIDTitle, model.isKestridIDHidden,
            model.isKestridIDEditable);
    bindRow(m_view->password, form.hasPassword, model.passwordTitle, model.isPasswordHidden, model.isPasswordEditable);
    bindRow(m_view->group, form.hasPartnerRows, model.groupTitle, model.isGroupHidden, model.isGroupEditable);
    bindRow(m_view->groupOwner, form.hasOwnerRows, model.groupOwnerTitle, model.isGroupOwnerHidden,
            model.isGroupOwnerEditable);
    bindRow(m_view->groupPermission, form.hasOwnerRows, model.groupPermissionTitle, model.isGroupPermissionHidden,
            model.isGroupPermissionEditable);
    bindRow(m_view->noteText, form.hasPartnerRows, model.noteTitle, model.isNoteHidden, model.isNoteEditable);

    bindText(m_view->dialogTitle, model.title);
    bindText(m_view->name.field, model.name);
    bindText(m_view->kestridID.field, model.kestridID);
    bindPassword();
    bindNamedChoice(*this, m_view->group.field, model.groupNames, model.selectedGroup);
    bindText(m_view->groupOwner.field, model.groupOwner);
    bindText(m_view->groupPermission.field, model.groupPermission);
    bindText(m_view->noteText.field, model.note);
    bindTextOrHide(m_view->sharedInfo, model.sharedInfo);

    bindVisible(m_view->progress, m_isCommitting);
    setDialogButtons(m_view->okButton, m_view->cancelButton);
    bindButtons(std::move(changeableRows));
}

/// A form in which nothing can be changed has nothing to save: it offers only to close.
void OLPLPropertiesViewController::bindButtons(std::vector<Reader<bool>> changeableRows)
{
    const Reader<bool> canChange = [rows = std::move(changeableRows)] {
        return std::ranges::any_of(rows, [](const Reader<bool>& isChangeable) { return isChangeable(); });
    };
    QPushButton* cancelButton = m_view->cancelButton;
    bindVisible(m_view->okButton, canChange);
    bind(cancelButton, canChange, [cancelButton](bool canSave) {
        cancelButton->setText(canSave ? L10nGlobal::IDS_CANCEL : L10nGlobal::IDS_CLOSE);
        cancelButton->setDefault(!canSave);
    });
}

void OLPLPropertiesViewController::viewDidAppear()
{
    for (QLineEdit* field : {m_view->kestridID.field, m_view->name.field}) {
        if (!field->isHidden() && !field->isReadOnly()) {
            field->setFocus();
            return;
        }
    }
    (m_view->okButton->isHidden() ? m_view->cancelButton : m_view->okButton)->setFocus();
}

/// A stored password shows only as a placeholder, which gives away neither it nor its length.
void OLPLPropertiesViewController::bindPassword()
{
    OLPasswordObfuscator& obfuscator = m_viewModel->passwordObfuscator;
    bindPlaceholder(m_view->password.field, [&obfuscator] { return obfuscator.publicPassword(); });
    on(m_view->password.field, &QLineEdit::textEdited,
       [&obfuscator](const QString& typed) { obfuscator.privatePassword.request(typed); });
}

void OLPLPropertiesViewController::closeDialogOK()
{
    // A second commit would add a new item twice.
    if (m_isCommitting())
        return;
    m_isCommitting.set(true);
    // A failure is shown also when the dialog has gone meanwhile; the rest is the dialog's own.
    m_viewModel->commitChanges([didCommit = weakCallback(this, &OLPLPropertiesViewController::didCommit)](
                                   const Result<OLPLItemIdentifier>& result) {
        if (!result)
            presentError(result.error());
        didCommit(result);
    });
}

void OLPLPropertiesViewController::didCommit(const Result<OLPLItemIdentifier>& result)
{
    m_isCommitting.set(false);
    if (!result)
        return;

    if (m_plSelectionMediator)
        m_plSelectionMediator->selectPLItemWithIdentifier(*result);
    propertiesDidCommitChangesCallback();
    OLPartnerListBaseViewController::closeDialogOK();
}

bool OLPLPropertiesViewController::inviteContactWithTitle(const QString& title, const QString& message)
{
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(title, message);
    box->setDefaultButtonTitleType(ButtonTitleType::Invite);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    if (box->showMessageBoxModal() == MessageBoxResult::Default)
        return true;

    // After a refusal the view model may have nothing to report, and the form must stay usable.
    m_isCommitting.set(false);
    return false;
}

} // namespace ol
