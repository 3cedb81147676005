#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLMouseDownComboBox.h"
#include "core_ui/layout/Layout.h"
#include "foundation/Strings.h"
#include "main_window_pages/vantor/VantorPageTexts.h"

#include <QUrl>

namespace ol::ui {

struct OLMainWindowVantorView {
    explicit OLMainWindowVantorView(const QUrl& videoAddress)
        : infoTextField(linkedParagraph(L10nGlobal::IDS_TABPAGE_VANTOR_INFO_TEXT,
                                        L10nGlobal::IDS_TABPAGE_VANTOR_VIDEO_LINK_LABEL, videoAddress))
    {
    }

    /// A paragraph that ends in a link to `address`, which is what copying the link gives. Activating the link
    /// emits `linkActivated`.
    static QLabel* linkedParagraph(const QString& text, const QString& linkTitle, const QUrl& address)
    {
        auto* label = new QLabel;
        label->setTextFormat(Qt::RichText);
        label->setText(uR"(%1 <a href="%2" style="text-decoration: none">%3</a>)"_s.arg(
            text.toHtmlEscaped(), address.toString(QUrl::FullyEncoded).toHtmlEscaped(), linkTitle.toHtmlEscaped()));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                       | Qt::LinksAccessibleByKeyboard);
        label->setWordWrap(true);
        return tinted(label, ColorRole::SecondaryText);
    }

    QLabel* infoTextField;
    OLMouseDownComboBox* idComboBox = new OLMouseDownComboBox;
    QPushButton* connectButton = accentButton();
    OLSpinner* progress = spinner();
    QPushButton* inviteButton = button(L10nGlobal::IDS_TABPAGE_VANTOR_INVITE_BUTTON, u"sms"_s);
    QWidget* invitation = Card{
        heading(L10nGlobal::IDS_TABPAGE_VANTOR_INVITE_TITLE),
        note(L10nGlobal::IDS_TABPAGE_VANTOR_INVITE_INFO),
        space(Gap::Large),
        inviteButton,
    };
    QPushButton* productLink = linkButton(L10nGlobal::IDS_TABPAGE_VANTOR_PRODUCT_LINK_LABEL);

    QWidget* root =
        Column{
            infoTextField,
            Card{
                Row{heading(L10nGlobal::IDS_TABPAGE_VANTOR_CONNECT_TITLE), centered(progress)},
                Row{grow(Form{{L10nGlobal::IDS_TABPAGE_VANTOR_IDENTIFIER, idComboBox}}), trailing(connectButton)},
            }
                .gap(Gap::Large),
            invitation,
            productLink,
        }
            .gap(Gap::Large);
};

} // namespace ol::ui
