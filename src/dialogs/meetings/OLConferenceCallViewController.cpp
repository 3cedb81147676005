/*
 * Shows the dial-in numbers of a conference call and turns the selected ones into an invitation,
 * either copied to the clipboard or opened as a mail. The view model holds the numbers, the
 * selection and the failure flag; the controller picks one of three panes from that state and
 * keeps the table's selection and the model's in step, with m_isFollowingModel stopping an update
 * from echoing back. Both buttons go through composeInvitation, whose answer may come within the
 * call or later. The factory at the end makes a controller only when it gets a view model.
 */
#include "dialogs/meetings/OLConferenceCallViewController.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/desktop/Timer.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "core_ui/windows/PopoverWindow.h"
#include "dialogs/meetings/MailInvitation.h"
#include "dialogs/meetings/MeetingDialogTexts.h"

#include <QScopedValueRollback>

namespace ol {

using namespace L10nGlobal;

namespace ui {

// Members are initialised in the order they are declared, so the controls come first, then the
// panes built from them, then root. Moving a control below the pane that uses it would put an
// unset pointer into the layout.
struct OLConferenceCallView {
    static constexpr int width = 380;
    static constexpr int height = 340;

    OLTableView* table = new OLTableView(IDS_CONFCALL_NUMBERS);
    QLabel* sessionNumber = selectable(heading());
    QLabel* copied = hidden(caption(IDS_CONFCALL_COPIED));
    QPushButton* copyButton = button(IDS_CONFCALL_COPY);
    QPushButton* inviteButton = accentButton(IDS_CONFCALL_INVITE_BY_MAIL);

    QWidget* details =
        Column{note(IDS_CONFCALL_HINT), grow(table), Row{caption(IDS_CONFCALL_SESSION_NUMBER), stretch, sessionNumber}};
    QWidget* progress = Column{stretch, centered(spinner()), centeredText(note(IDS_CONFCALL_FETCHING)), stretch};
    QWidget* failure = emptyState(u"phone_disabled"_s, IDS_CONFCALL_FAILED_TITLE, IDS_CONFCALL_FAILED);

    QWidget* root = Column{heading(IDS_CONFCALL_TITLE), grow(details), grow(progress), grow(failure),
                           ButtonRow{copied, stretch, copyButton, inviteButton}}
                        .margins(Gap::Large)
                        .width(width)
                        .height(height);
};

} // namespace ui

namespace {

constexpr int numberColumnWidth = 160;
constexpr std::chrono::seconds copiedNoteTime(2);

class OLConferenceCallViewController final : public OLViewController {
public:
    OLConferenceCallViewController(std::shared_ptr<OLConferenceCallViewModel> viewModel,
                                   OLMailInvitationViewModelFactory mailInvitationViewModelFactory)
        : m_viewModel(std::move(viewModel))
        , m_mailInvitationViewModelFactory(std::move(mailInvitationViewModelFactory))
    {
    }

private:
    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLConferenceCallView>();
        return m_view->root;
    }

    void viewDidLoad() override
    {
        // The lambdas below capture this reference, which stands for the view model itself and not
        // for a local, so they stay valid after viewDidLoad returns, for as long as m_viewModel
        // holds the object.
        auto& model = *m_viewModel;
        bindVisible(m_view->failure, model.requestFailed);
        // Together with its neighbours this shows one pane at a time: a failure wins, an empty
        // list without a failure means the request is still running, and numbers bring up the
        // details. A failure hides the details even when numbers are there.
        bindVisible(m_view->progress,
                    [&model] { return !model.requestFailed.get() && model.telephoneData.get().isEmpty(); });
        bindVisible(m_view->details,
                    [&model] { return !model.requestFailed.get() && !model.telephoneData.get().isEmpty(); });
        bindText(m_view->sessionNumber, model.sessionNumber);

        m_view->table->setListModel(&m_numbers);
        m_view->table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        observe(this, model.telephoneData, &OLConferenceCallViewController::showNumbers);
        observeChanges(this, model.selectionIndexes, &OLConferenceCallViewController::showSelection);
        on(m_numbers.selectionModel(), &QItemSelectionModel::selectionChanged,
           &OLConferenceCallViewController::writeSelection);

        bindEnabled(m_view->copyButton, model.actionsEnabled);
        bindEnabled(m_view->inviteButton, model.actionsEnabled);
        onClick(m_view->copyButton, &OLConferenceCallViewController::copyInvitationToPasteboard);
        onClick(m_view->inviteButton, &OLConferenceCallViewController::inviteByMail);
    }

    void showNumbers(const QList<OLDialInNumber>& numbers)
    {
        // Replacing the items can change the table's selection, and writeSelection would then send
        // that to the model and overwrite the selection that showSelection is about to restore.
        // The guard covers both calls.
        const QScopedValueRollback following(m_isFollowingModel, true);
        m_numbers.setItems(numbers);
        showSelection();
    }

    void showSelection()
    {
        const QList<int>& indexes = m_viewModel->selectionIndexes.get();
        std::vector<int> rows(indexes.begin(), indexes.end());
        // The model's indexes may not fit the current numbers. With three numbers, {-1, 0, 3}
        // leaves row 0 alone; with an empty list nothing is left.
        std::erase_if(rows, [this](int row) { return row < 0 || row >= m_numbers.count(); });

        // When showNumbers calls this, the flag is already true. The rollback restores that
        // earlier value, not false, so the outer guard holds until showNumbers ends.
        const QScopedValueRollback following(m_isFollowingModel, true);
        if (rows != m_numbers.selectedRows())
            m_numbers.selectRows(rows);
    }

    void writeSelection()
    {
        if (m_isFollowingModel)
            return;
        const std::vector<int> rows = m_numbers.selectedRows();
        m_viewModel->selectionIndexes.request({rows.begin(), rows.end()});
        // The request need not leave the model with exactly these rows, so the table is set again
        // from what the model holds now.
        showSelection();
    }

    /// Has the host compose the invitation of the selected numbers and hands it to `use`. The host may answer before
    /// it returns or keep the callback and answer later; once this view has gone, the answer does nothing.
    template <typename Use>
    void composeInvitation(Use use)
    {
        m_viewModel->composeInvitation(
            weakCallback(this, [this, use](const QString& callSubject, const QString& confcall) {
                use(m_mailInvitationViewModelFactory.newConferenceCallInvitationViewModelWithCallSubject(callSubject,
                                                                                                         confcall));
            }));
    }

    void inviteByMail()
    {
        composeInvitation([this](std::shared_ptr<OLMailInvitationViewModel> invitation) {
            closePopover();
            showMailInvitation(std::move(invitation));
        });
        // When the answer comes within the call, the callback has closed the popover already. This
        // close is for an answer still to come: the popover goes at once and does not wait for it.
        closePopover();
    }

    /// The popover has the keyboard until it closes, so it goes before the invitation's window opens.
    void closePopover()
    {
        // In a window that is not a PopoverWindow the cast gives null and nothing closes.
        if (auto* popover = qobject_cast<PopoverWindow*>(window()))
            popover->close();
    }

    void copyInvitationToPasteboard()
    {
        composeInvitation([this](const std::shared_ptr<OLMailInvitationViewModel>& invitation) {
            // Without an invitation the clipboard keeps its content and the copied note stays as
            // it was.
            if (!invitation)
                return;
            Desktop::current().setClipboardText(invitation->text.get());
            m_view->copied->show();
            m_copiedTimer.start(this, copiedNoteTime, [this] { m_view->copied->hide(); });
        });
    }

    const std::shared_ptr<OLConferenceCallViewModel> m_viewModel;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
    ListModel<OLDialInNumber> m_numbers{{
        {.text = &OLDialInNumber::country},
        {.text = &OLDialInNumber::number, .width = numberColumnWidth, .alignment = Qt::AlignRight},
    }};
    bool m_isFollowingModel = false;
    Timer m_copiedTimer;
    std::unique_ptr<ui::OLConferenceCallView> m_view;
};

} // namespace

OLConferenceCallViewControllerFactoryImpl::OLConferenceCallViewControllerFactoryImpl(
    OLConferenceCallViewModelFactory viewModelFactory, OLMailInvitationViewModelFactory mailInvitationViewModelFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_mailInvitationViewModelFactory(std::move(mailInvitationViewModelFactory))
{
}

std::shared_ptr<OLViewController> OLConferenceCallViewControllerFactoryImpl::newConferenceCallViewController()
{
    auto viewModel = m_viewModelFactory.newConferenceCallViewModel();
    if (!viewModel)
        return nullptr;
    return make<OLConferenceCallViewController>(std::move(viewModel), m_mailInvitationViewModelFactory);
}

} // namespace ol
