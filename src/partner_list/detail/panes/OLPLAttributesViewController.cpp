/*
 * Shows an item's custom attributes as rows of name and value, or a note in their place when there
 * are none. The view model drives it: a change of its entries rebuilds the rows through
 * `reloadEntries`, while the permission to manage attributes switches the names between captions
 * and fields and shows the manage button. A name that has been typed reaches the view model when
 * its field commits, which `endEditingAndCommit` brings about by taking the focus away.
 */
#include "partner_list/detail/panes/OLPLAttributesViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "partner_list/detail/DetailTexts.h"

#include <QLineEdit>

namespace ol {

namespace {

// Shared by the caption and the field that replaces it, so the values stay aligned in one column
// whichever is shown.
constexpr int NameWidth = 130;

/// Looks like a caption until it has the focus.
class OLPLAttributesTextField : public QLineEdit {
public:
    explicit OLPLAttributesTextField(const QString& placeholder)
    {
        setPlaceholderText(placeholder);
        setAccessibleName(placeholder);
        setFixedHeight(Metric::RowHeight);
        // No focus event has arrived yet, so the resting look has to be set by hand.
        showAsField(false);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        showAsField(true);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        showAsField(false);
    }

private:
    // Only the frame and the text colour change. The height is fixed in the constructor, so the
    // row does not jump when the field gains or loses the focus.
    void showAsField(bool isField)
    {
        setFrame(isField);
        Theme::setTextRole(this, isField ? ColorRole::Text : ColorRole::SecondaryText);
    }
};

} // namespace

namespace ui {

// `name` and `nameField` share one place in the row: `OLPLAttributeCollectionViewItem` binds their
// visibility to opposite states of the same reader.
struct OLPLAttributeView {
    QLabel* name = caption();
    QLineEdit* nameField = new OLPLAttributesTextField(L10nGlobal::IDS_PARTNER_ATTRIBUTE_NAME);
    QLabel* value = selectable(label());

    QWidget* root = Row{withWidth(name, NameWidth), withWidth(nameField, NameWidth), grow(value)}
                        .gap(Gap::Medium)
                        .minimumHeight(Metric::RowHeight);
};

} // namespace ui

struct ui::OLPLAttributesView {
    QPushButton* manageButton = linkButton();
    QLabel* noAttributesText = note();
    QWidget* collectionView = Column{}.gap(Gap::Tiny);

    QWidget* root = Column{
        Row{heading(L10nGlobal::IDS_PARTNER_ATTRIBUTES_PANE_TITLE), stretch, manageButton},
        noAttributesText,
        collectionView,
    };
};

namespace {

class OLPLAttributeCollectionViewItem : public OLViewController {
public:
    OLPLAttributeCollectionViewItem(std::shared_ptr<OLPLAttributeEntryViewModel> viewModel, Reader<bool> isEditable)
        : m_viewModel(std::move(viewModel))
        , m_isEditable(std::move(isEditable))
    {
    }

protected:
    QWidget* loadView() override
    {
        // A local is enough, since the struct holds plain pointers and the widgets live on under
        // `root`. For the same reason the observer below captures the label itself and not `view`.
        const ui::OLPLAttributeView view;
        bindText(view.name, m_viewModel->name);
        bindHidden(view.name, m_isEditable);
        bindTextOnCommit(view.nameField, m_viewModel->name);
        bindVisible(view.nameField, m_isEditable);
        // An empty value is replaced by a text saying so, in a paler colour, so it can't be
        // mistaken for a real one. A value of "Berlin" is shown as it is, in the normal text
        // colour.
        observe(this, m_viewModel->value, [label = view.value](const QString& value) {
            label->setText(value.isEmpty() ? QString(L10nGlobal::IDS_PARTNER_ATTRIBUTE_NO_VALUE) : value);
            Theme::setTextRole(label, value.isEmpty() ? ColorRole::TertiaryText : ColorRole::Text);
        });
        return view.root;
    }

private:
    const std::shared_ptr<OLPLAttributeEntryViewModel> m_viewModel;
    const Reader<bool> m_isEditable;
};

} // namespace

OLPLAttributesViewController::OLPLAttributesViewController(std::shared_ptr<OLPLAttributesViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLPLAttributesViewController::~OLPLAttributesViewController() = default;

// Whoever may manage attributes gets a different message from those who can only look at them.
QString OLPLAttributesViewController::noAttributesContentText() const
{
    return m_viewModel->isManagePartnerAttributesAllowed() ? L10nGlobal::IDS_NO_PARTNER_ATTRIBUTES_MESSAGE_ADMIN
                                                           : L10nGlobal::IDS_NO_PARTNER_ATTRIBUTES_MESSAGE;
}

QString OLPLAttributesViewController::managePartnerAttributesButtonText() const
{
    return m_viewModel->hasPartnerAttributes() ? L10nGlobal::IDS_MANAGE_PARTNER_ATTRIBUTES_TOOLTIP
                                               : L10nGlobal::IDS_MANAGE_PARTNER_ATTRIBUTES;
}

QWidget* OLPLAttributesViewController::loadView()
{
    m_view = std::make_unique<ui::OLPLAttributesView>();
    return m_view->root;
}

void OLPLAttributesViewController::viewDidLoad()
{
    // Passed as functions rather than as finished strings, so the texts follow the permission and
    // the presence of attributes when these change.
    bindText(m_view->noAttributesText, [this] { return noAttributesContentText(); });
    bindText(m_view->manageButton, [this] { return managePartnerAttributesButtonText(); });
    bindVisible(m_view->manageButton, m_viewModel->isManagePartnerAttributesAllowed);
    onClick(m_view->manageButton, [this] { m_viewModel->configureAttributes(); });
    observe(this, m_viewModel->entries, &OLPLAttributesViewController::reloadEntries);
}

void OLPLAttributesViewController::reloadEntries(const QList<std::shared_ptr<OLPLAttributeEntryViewModel>>& entries)
{
    // The rows are rebuilt from scratch, not compared with the new entries. Without this, the new
    // rows would be added below the old ones.
    removeAllChildViewControllers();
    for (const auto& entry : entries) {
        // Captures the view model and not `this`, so a row's reader does not depend on this
        // controller being alive.
        const auto item = make<OLPLAttributeCollectionViewItem>(
            entry, [viewModel = m_viewModel] { return viewModel->isManagePartnerAttributesAllowed(); });
        addChildViewController(item);
        ui::append(m_view->collectionView, item->view());
    }
    // The list and the note exclude each other: with no entries the note is shown, with one or
    // more the list is.
    m_view->collectionView->setHidden(entries.isEmpty());
    m_view->noAttributesText->setVisible(entries.isEmpty());
}

void OLPLAttributesViewController::endEditingAndCommit()
{
    // `m_view` is null until the view is loaded, and there can be nothing to commit before that.
    if (!isViewLoaded())
        return;
    QWidget* focused = view()->window()->focusWidget();
    // Limited to fields within the rows, so the focus is left alone when it is elsewhere in the
    // window. A `QLineEdit` finishes its editing when it loses the focus, so clearing it is enough
    // to commit.
    if (m_view->collectionView->isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace ol
