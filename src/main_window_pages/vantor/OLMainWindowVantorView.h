#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLMouseDownComboBox.h"
#include "core_ui/layout/Layout.h"
#include "foundation/Strings.h"
#include "main_window_pages/vantor/VantorPageTexts.h"

#include <QUrl>

namespace ol::ui {

/// A paragraph in the text colour that ends in a link to `address`, in the accent colour of the paragraph's own
/// palette, also once the theme has changed; copying the link gives the address. Activating the link emits
/// `linkActivated`.
class LinkedParagraph : public QLabel {
    Q_OBJECT

public:
    LinkedParagraph(const QString& text, const QString& linkTitle, const QUrl& address)
        : m_text(text)
        , m_linkTitle(linkTitle)
        , m_address(address)
    {
        setTextFormat(Qt::RichText);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        setWordWrap(true);
        compose();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Rich text takes the colour of its links when it is set, not when it is drawn.
        if (event->type() == QEvent::PaletteChange)
            compose();
        QLabel::changeEvent(event);
    }

private:
    void compose()
    {
        setText(uR"(%1 <a href="%2" style="color: %3; text-decoration: none">%4</a>)"_s.arg(
            m_text.toHtmlEscaped(), m_address.toString(QUrl::FullyEncoded).toHtmlEscaped(),
            Theme::color(ColorRole::Accent, this).name(), m_linkTitle.toHtmlEscaped()));
    }

    QString m_text;
    QString m_linkTitle;
    QUrl m_address;
};

struct OLMainWindowVantorView {
    explicit OLMainWindowVantorView(const QUrl& videoAddress)
        : infoTextField(new LinkedParagraph(L10nGlobal::IDS_TABPAGE_VANTOR_INFO_TEXT,
                                            L10nGlobal::IDS_TABPAGE_VANTOR_VIDEO_LINK_LABEL, videoAddress))
    {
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
