/*
 * Supplies the ticket part of the popover for one entry and keeps the tickets in that entry. The
 * view model hands out two window controllers: one collects a new ticket and appends it on OK, the
 * other lists what is there. The two windows don't know each other. They meet in the shared entry,
 * whose tickets the list window observes, so a ticket saved in one turns up in the other while it
 * is open.
 */
#include "sample_host/partner_list/detail/SampleTickora.h"

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

constexpr int WindowWidth = 440;
constexpr int ListHeight = 240;

class NewTicketWindowController : public OLDialogWindowController {
public:
    explicit NewTicketWindowController(Entry entry)
        : m_entry(std::move(entry))
    {
    }

    void closeDialogOK() override
    {
        // Sets a new list that is one ticket longer, with the new one at the end, so that
        // observers of the tickets are told. The texts are trimmed here because the fields keep
        // what was typed: "  Screen flickers " is stored as "Screen flickers".
        m_entry->tickets.set(m_entry->tickets()
                             + QList<Ticket>{{m_subject().trimmed(), m_details().trimmed(), m_isUrgent()}});
        OLDialogWindowController::closeDialogOK();
    }

protected:
    QWidget* loadWindow() override
    {
        QLineEdit* subject = ui::textField(u"What is wrong?"_outside);
        QPlainTextEdit* details = ui::withHeight(ui::textArea(u"Optional"_s), 4 * Metric::RowHeight);
        QCheckBox* urgent = ui::checkBox(u"This is urgent"_s);
        QPushButton* cancel = ui::button(L10nGlobal::IDS_CANCEL);
        QPushButton* save = ui::accentButton(L10nGlobal::IDS_SAVE);
        // These bindings let closeDialogOK() and the rule for the save button read the input
        // without holding on to the widgets.
        bindText(subject, m_subject);
        bindText(details, m_details);
        bindChecked(urgent, m_isUrgent);
        // The subject is checked here and not in closeDialogOK(), so this rule is what asks for
        // one. It trims first: three spaces count as empty, while " a" enables the button.
        bindDisabled(save, [this] { return m_subject().trimmed().isEmpty(); });
        setDialogButtons(save, cancel);
        window()->setTitle(u"New ticket"_s);
        return ui::Page{
            ui::title(u"New ticket for %1"_s.arg(m_entry->name())),
            ui::Form{{u"Subject"_s, subject}, {u"Details"_s, details}, urgent},
            ui::ButtonRow{cancel, save},
        }
            .width(WindowWidth);
    }

private:
    const Entry m_entry;
    Observable<QString> m_subject;
    Observable<QString> m_details;
    Observable<bool> m_isUrgent;
};

QWidget* ticketRow(const Ticket& ticket)
{
    using namespace ui;
    // simplified() also turns line breaks into single spaces, so details typed as two paragraphs
    // stay one run of text in the row. Missing details and a ticket that isn't urgent give null,
    // which the layout below is handed as it is.
    QLabel* details = ticket.details.isEmpty() ? nullptr : smallCaption(ticket.details.simplified());
    QLabel* urgent = ticket.isUrgent ? tinted(smallCaption(u"Urgent"_s), ColorRole::Bad) : nullptr;
    return Row{glyphView(u"confirmation_number"_s, Metric::Icon, ColorRole::Accent),
               grow(centered(Column{strong(ticket.subject), details}.gap(Gap::None))), urgent}
        .gap(Gap::Medium);
}

class TicketsWindowController : public OLDialogWindowController {
public:
    explicit TicketsWindowController(Entry entry)
        : m_entry(std::move(entry))
    {
    }

protected:
    QWidget* loadWindow() override
    {
        QWidget* rows = ui::Column{}.gap(Gap::Large);
        QWidget* list = ui::Scroll(ui::Column{rows, ui::stretch});
        QWidget* placeholder = ui::emptyState(u"confirmation_number"_s, u"No open tickets"_s,
                                              u"Choose “New ticket” when this computer needs attention."_outside);
        QPushButton* close = ui::button(L10nGlobal::IDS_CLOSE);
        // Each change clears the rows and builds them again from the full list, so no row has to
        // be matched to its ticket. The widgets are captured as pointers, hence they are created
        // before this call.
        observe(this, m_entry->tickets, [rows, list, placeholder](const QList<Ticket>& tickets) {
            ui::clear(rows);
            for (const Ticket& ticket : tickets)
                ui::append(rows, ticketRow(ticket));
            // The list and the placeholder share one stack, and exactly one of them is shown: no
            // tickets brings up the placeholder, one or more the list.
            list->setHidden(tickets.isEmpty());
            placeholder->setVisible(tickets.isEmpty());
        });
        setDialogButtons(close);
        window()->setTitle(u"Tickets"_s);
        return ui::Page{
            ui::title(u"Open tickets for %1"_s.arg(m_entry->name())),
            ui::Card{ui::grow(ui::Stack{list, placeholder})}.height(ListHeight),
            ui::ButtonRow{close},
        }
            .width(WindowWidth);
    }

private:
    const Entry m_entry;
};

class SampleTickoraViewModel : public OLPartnerListPopoverTickoraViewModel {
public:
    explicit SampleTickoraViewModel(Entry entry)
        : m_entry(std::move(entry))
    {
    }

    // Makes a new controller on each call, so the fields of an earlier ticket don't come back.
    std::shared_ptr<OLWindowController> newCreateTicketWindowController() override
    {
        return make<NewTicketWindowController>(m_entry);
    }

    std::shared_ptr<OLWindowController> newShowAllWindowController() override
    {
        return make<TicketsWindowController>(m_entry);
    }

private:
    const Entry m_entry;
};

} // namespace

std::shared_ptr<OLPartnerListPopoverTickoraViewModel> tickoraViewModel(Entry entry, bool available)
{
    auto viewModel = std::make_shared<SampleTickoraViewModel>(std::move(entry));
    viewModel->available = available;
    // Worked out once and kept as text: the view model stays with the address that was current
    // when it was made.
    viewModel->gettingStartedURLString = Addresses::current().onWebsite(u"tickora/"_s).toString();
    return viewModel;
}

} // namespace ol::sample
