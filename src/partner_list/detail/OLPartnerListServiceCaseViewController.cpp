#include "partner_list/detail/OLPartnerListServiceCaseViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "partner_list/detail/DetailTexts.h"

namespace ol {

struct ui::OLPartnerListServiceCaseView {
    static QWidget* choice(QRadioButton* button, const QString& hint)
    {
        button->setAccessibleDescription(hint);
        return Column{button, Row{note(hint)}.margins(Gap::Window, 0, 0, 0)}.gap(Gap::None);
    }

    QRadioButton* remoteControl = radioButton(L10nGlobal::IDS_SERVICE_CASE_TYPE_REMOTE_CONTROL);
    QRadioButton* vantor = radioButton(L10nGlobal::IDS_SERVICE_CASE_TYPE_VANTOR);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* createButton = accentButton(L10nGlobal::IDS_SERVICE_CASE_TYPE_CREATE);

    QWidget* root =
        Page{
            title(L10nGlobal::IDS_SERVICE_CASE_TYPE_QUESTION),
            choice(remoteControl, L10nGlobal::IDS_SERVICE_CASE_TYPE_REMOTE_CONTROL_HINT),
            choice(vantor, L10nGlobal::IDS_SERVICE_CASE_TYPE_VANTOR_HINT),
            space(Gap::Tiny),
            ButtonRow{cancelButton, createButton},
        }
            .minimumWidth(440);
};

OLPartnerListServiceCaseViewController::OLPartnerListServiceCaseViewController(
    Callback<void(OLPListServiceCaseTypes)> callback)
    : m_callback(std::move(callback))
{
    setTitle(L10nGlobal::IDS_BUDDY_CREATE_SESSION_CODE_TITLE);
}

OLPartnerListServiceCaseViewController::~OLPartnerListServiceCaseViewController() = default;

QWidget* OLPartnerListServiceCaseViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListServiceCaseView>();
    return m_view->root;
}

void OLPartnerListServiceCaseViewController::viewDidLoad()
{
    bindChoice<OLPListServiceCaseTypes>({{m_view->remoteControl, OLPListServiceCaseTypes::RemoteControl},
                                         {m_view->vantor, OLPListServiceCaseTypes::Vantor}},
                                        m_serviceType);
    setDialogButtons(m_view->createButton, m_view->cancelButton);
}

void OLPartnerListServiceCaseViewController::closeDialogOK()
{
    m_callback.take()(m_serviceType());
    OLPartnerListBaseViewController::closeDialogOK();
}

} // namespace ol
