/*
 * Shows a searchable list of countries in a popover and reports the chosen one through a callback.
 * Typing filters the list, and a click, a double-click or Return all lead to choose(), which
 * closes the popover and then calls back. OLCountryCodePicker itself only opens and closes the
 * popover; the list, the filter and the callback belong to the controller inside it.
 */
#include "dialogs/sms_invitation/OLCountryCodePicker.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/OLPopover.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/sms_invitation/SMSInvitationTexts.h"
#include "foundation/CommonTexts.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ol {

namespace ui {

struct OLCountryCodePickerView {
    static constexpr int width = 300;
    static constexpr int height = 300;

    QLineEdit* search = searchField(L10nGlobal::IDS_SEARCH);
    OLTableView* table = new OLTableView(L10nGlobal::IDS_SEND_SMS_COUNTRY, L10nGlobal::IDS_SEND_SMS_NO_COUNTRY_FOUND);

    QWidget* root = Column{search, grow(table)}.margins(Gap::Medium).width(width).height(height);
};

} // namespace ui

namespace {

using Country = OLCountryCodePickerItem;

constexpr int codeColumnWidth = 72;

class CountryListController final : public OLViewController {
public:
    CountryListController(const QList<Country>& countries, OLCountryCodePicker::ChoiceCallback callback)
        : m_callback(std::move(callback))
    {
        m_countries.setItems(countries);
    }

private:
    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLCountryCodePickerView>();
        return m_view->root;
    }

    void viewDidLoad() override
    {
        m_view->table->setListModel(&m_countries);
        m_view->table->setFrameShape(QFrame::NoFrame);
        m_view->table->doubleAction = weakCallback(this, [this](int row) { choose(m_countries.itemAt(row)); });
        on(m_view->table, &QAbstractItemView::clicked,
           [this](const QModelIndex& index) { choose(m_countries.itemAt(index.row())); });

        m_view->search->installEventFilter(this);
        on(m_view->search, &QLineEdit::textChanged, [this](const QString& text) { filter(text.trimmed()); });
        // Nothing may be selected, for instance when no country matches; choose() then leaves the
        // popover open.
        onReturn(m_view->search, [this] { choose(m_countries.selectedItem()); });
    }

    /// The arrow keys move through the list while the search field keeps the keyboard.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The event goes straight to the table, and the result says whether the table took it. If
        // so, the search field never sees the key. All other keys reach the field as usual.
        return (key == Qt::Key_Up || key == Qt::Key_Down) && QCoreApplication::sendEvent(m_view->table, event);
    }

    void filter(const QString& text)
    {
        m_countries.setFilter([text](const Country& country) {
            // Name and country code match on any part, the ISO code only as a whole. So "de" finds
            // Sweden by its name and a country with the ISO code "DE", while "4" finds every code
            // with a 4 in it. Empty text matches everything.
            return country.name.contains(text, Qt::CaseInsensitive) || country.countryCode.contains(text)
                   || country.isoCode.compare(text, Qt::CaseInsensitive) == 0;
        });
        // Selects the first match, so Return picks it without a press of the arrow keys.
        if (m_countries.count() > 0)
            m_view->table->selectRow(0);
    }

    void choose(const std::optional<Country>& country)
    {
        OLWindow* popover = window();
        // Without a window the popover is no longer open, so a late second choice is not reported.
        if (!country || !popover)
            return;
        popover->close();
        m_callback(*country);
    }

    const OLCountryCodePicker::ChoiceCallback m_callback;
    ListModel<Country> m_countries{{
        {.text = &Country::name},
        {.text = &Country::countryCode, .width = codeColumnWidth, .alignment = Qt::AlignRight, .isSecondary = true},
    }};
    std::unique_ptr<ui::OLCountryCodePickerView> m_view;
};

} // namespace

OLCountryCodePicker::~OLCountryCodePicker()
{
    // An open popover must not outlive the picker and report a choice afterwards.
    close();
}

void OLCountryCodePicker::showCountries(const QList<Country>& countries, QWidget* sender, ChoiceCallback callback)
{
    // Closes the popover of an earlier call, so one picker has at most one open.
    close();
    const auto popover = make<OLPopover>(make<CountryListController>(countries, std::move(callback)));
    m_popover = popover;
    popover->showRelativeToRect({}, sender, Qt::BottomEdge);
}

void OLCountryCodePicker::close()
{
    closeIfOpen(m_popover);
}

} // namespace ol
