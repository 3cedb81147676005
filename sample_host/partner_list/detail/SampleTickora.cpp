#include "sample_host/partner_list/detail/SampleTickora.h"

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Addresses.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"

namespace ol::sample {

namespace {

constexpr int WindowWidth = 400;

class NewTicketWindowController : public OLDialogWindowController {
public:
    explicit NewTicketWindowController(Entry entry)
        : m_entry(std::move(entry))
    {
    }

    void closeDialogOK() override
    {
        m_entry->tickets.set(m_entry->tickets() + QStringList{m_subject().trimmed()});
        OLDialogWindowController::closeDialogOK();
    }

protected:
    QWidget* loadWindow() override
    {
        QLineEdit* subject = ui::textField();
        QPushButton* cancel = ui::button(L10nGlobal::IDS_CANCEL);
        QPushButton* save = ui::accentButton(L10nGlobal::IDS_SAVE);
        bindText(subject, m_subject);
        bindDisabled(save, [this] { return m_subject().trimmed().isEmpty(); });
        setDialogButtons(save, cancel);
        window()->setTitle(u"New ticket for %1"_s.arg(m_entry->name()));
        return ui::Page{ui::Form{{u"Subject"_s, subject}}, ui::ButtonRow{cancel, save}}.width(WindowWidth);
    }

private:
    const Entry m_entry;
    Observable<QString> m_subject;
};

class TicketsWindowController : public OLDialogWindowController {
public:
    explicit TicketsWindowController(Entry entry)
        : m_entry(std::move(entry))
    {
    }

protected:
    QWidget* loadWindow() override
    {
        QLabel* tickets = ui::paragraph();
        QPushButton* close = ui::button(L10nGlobal::IDS_CLOSE);
        bindText(tickets, [this] {
            return m_entry->tickets().isEmpty() ? u"There are no tickets yet."_s : m_entry->tickets().join(u'\n');
        });
        setDialogButtons(close);
        window()->setTitle(u"Tickets of %1"_s.arg(m_entry->name()));
        return ui::Page{ui::heading(u"Open tickets"_s), tickets, ui::ButtonRow{close}}.width(WindowWidth);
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
    viewModel->gettingStartedURLString = Addresses::current().onWebsite(u"tickora/"_s).toString();
    return viewModel;
}

} // namespace ol::sample
