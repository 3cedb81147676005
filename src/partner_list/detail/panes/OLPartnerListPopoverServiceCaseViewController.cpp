/*
 * Shows the description of a service case in a text box and sends it to the data source when
 * editing ends. Return and the pane around it call `endEditingAndCommit` directly, while a lost
 * focus and a disappearing view go through `textDidEndEditing`, which first checks for changes.
 * The document's modified flag is the state they share: typing sets it, and committing clears it,
 * so one edit is not sent twice.
 */
#include "partner_list/detail/panes/OLPartnerListPopoverServiceCaseViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/Keys.h"
#include "core_ui/layout/Layout.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/EventFilters.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <QKeyEvent>

namespace ol {

namespace {

/// Return ends the editing; with Shift, Control or Alt it breaks the line.
class OLPartnerListPopoverServiceCaseTextView : public QPlainTextEdit {
public:
    explicit OLPartnerListPopoverServiceCaseTextView(const QString& customPlaceholderString)
    {
        setPlaceholderText(customPlaceholderString);
        // Tab moves on to the next control instead of entering a tab character into the
        // description.
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    Callback<void()> returnPressed;

protected:
    // A read-only box leaves Return to the base class, so it can't start a commit. Otherwise a
    // modifier decides: Shift+Return inserts a line break, Return alone calls `returnPressed`.
    // `MetaModifier` is included because Qt reports the Control key of a Mac as Meta.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isReturn(*event) || isReadOnly())
            QPlainTextEdit::keyPressEvent(event);
        else if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
            insertPlainText(u"\n"_s);
        else
            returnPressed();
    }
};

} // namespace

// The box has a fixed height of three rows; a longer description scrolls inside it.
struct ui::OLPartnerListPopoverServiceCaseView {
    OLPartnerListPopoverServiceCaseTextView* descriptionTextView =
        named(new OLPartnerListPopoverServiceCaseTextView(L10nGlobal::IDS_BUDDY_PROMPTAID_ENTER_PROBLEM_DESCRIPTION),
              L10nGlobal::IDS_PL_DETAIL_DESCRIPTION);

    QWidget* root = Column{
        heading(L10nGlobal::IDS_PL_DETAIL_DESCRIPTION),
        withHeight(descriptionTextView, 3 * Metric::RowHeight),
    };
};

OLPartnerListPopoverServiceCaseViewController::OLPartnerListPopoverServiceCaseViewController(
    const OLPartnerListPopoverDataSource& popupDataSource)
    : m_general(popupDataSource.generalDataSource)
{
}

OLPartnerListPopoverServiceCaseViewController::~OLPartnerListPopoverServiceCaseViewController() = default;

QWidget* OLPartnerListPopoverServiceCaseViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListPopoverServiceCaseView>();
    return m_view->root;
}

void OLPartnerListPopoverServiceCaseViewController::viewDidLoad()
{
    QPlainTextEdit* textView = m_view->descriptionTextView;
    observe(this, m_general->serviceCaseDescription.title,
            &OLPartnerListPopoverServiceCaseViewController::refreshDescription);
    observe(this, m_general->serviceCaseDescription.isEditable,
            [textView](bool editable) { textView->setReadOnly(!editable); });
    // Has to be set before the box takes keys, since Return calls it without checking.
    m_view->descriptionTextView->returnPressed = weakCallback(this, [this] { endEditingAndCommit(); });
    onFocusLeft(textView, weakCallback(this, &OLPartnerListPopoverServiceCaseViewController::textDidEndEditing));
}

void OLPartnerListPopoverServiceCaseViewController::viewWillDisappear()
{
    // Catches text that is still uncommitted when the pane goes away with the focus in the box. If
    // the focus was lost earlier, the flag is clear and nothing is sent again.
    textDidEndEditing();
}

void OLPartnerListPopoverServiceCaseViewController::endEditingAndCommit()
{
    // The pane may call this before the view is loaded, when `m_view` is null, or for a
    // description that can't be edited. Neither sends a request.
    if (!isViewLoaded() || !m_general->serviceCaseDescription.isEditable())
        return;
    QPlainTextEdit* textView = m_view->descriptionTextView;
    // First, or losing the focus would commit as well.
    textView->document()->setModified(false);
    textView->clearFocus();
    m_general->requestEditServiceCaseDescription(textView->toPlainText(), {});
}

void OLPartnerListPopoverServiceCaseViewController::refreshDescription(const QString& description)
{
    // Replaces whatever is in the box. `setPlainText` also leaves the document unmodified, so a
    // text that comes from the data source does not count as an edit to be sent back.
    m_view->descriptionTextView->setPlainText(description);
}

void OLPartnerListPopoverServiceCaseViewController::textDidEndEditing()
{
    if (m_view->descriptionTextView->document()->isModified())
        endEditingAndCommit();
}

} // namespace ol
