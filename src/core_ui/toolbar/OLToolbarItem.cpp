/*
 * Builds the widget for one toolbar entry from its parameter and keeps it in step with the
 * parameter's readers. The constructor makes the content for the type, then follows availability
 * and hiddenness through the owner, while each button has a follower of its own that reads a whole
 * face and then applies it. The same parameter yields the entries of the overflow menu, and a
 * click and a menu choice both end in `perform`. Many lambdas hold references into `m_parameter`,
 * which is const and lives as long as the item.
 */
#include "core_ui/toolbar/OLToolbarItem.h"

#include "core_ui/bindings/Editing.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/toolbar/OLToolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace ol {

namespace {

// Applies to a label whose parameter leaves `width` at 0.
constexpr int DefaultMaxLabelWidth = 280;
/// Segments stand this far apart, so that the rule between them stays clear of their hover and press.
constexpr int DividerWidth = 1;

// All that a button shows, gathered in one read so that applying it needs no reader.
struct ButtonFace {
    QString label;
    QString name;
    QString tooltip;
    QIcon image;
    bool toggled = false;
    bool enabled = false;
    bool hidden = false;
};

// A button with an empty label and the tooltip "Update" is named "Update".
QString nameOf(const OLToolbarItemParameter& button)
{
    const QString label = button.label();
    return label.isEmpty() ? button.tooltip() : label;
}

// A disabled button without a `disabledTooltip` keeps its ordinary one.
QString tooltipOf(const OLToolbarItemParameter& button, bool enabled)
{
    return !enabled && !button.disabledTooltip.isEmpty() ? button.disabledTooltip : button.tooltip();
}

} // namespace

OLToolbarItem::OLToolbarItem(ItemOwner owner, OLToolbarItemParameter parameter, OLToolbar* toolbar)
    : QWidget(toolbar)
    , m_toolbar(toolbar)
    , m_owner(std::move(owner))
    , m_parameter(std::move(parameter))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(Gap::None);

    switch (m_parameter.type) {
    case ToolbarItemType::Segmented:
        // Leaves the one-pixel gaps in which `paintEvent` draws the rules.
        row->setSpacing(DividerWidth);
        // The segments must come from `m_parameter`, since `makeButton` keeps references to them
        // and `parameter` has been moved from.
        for (const OLToolbarItemParameter& segment : m_parameter.segments)
            row->addWidget(makeButton(segment));
        break;
    case ToolbarItemType::Button:
        row->addWidget(makeButton(m_parameter));
        break;
    case ToolbarItemType::Label:
        row->setContentsMargins(Gap::Tiny, 0, 0, 0);
        row->addWidget(makeLabel());
        break;
    case ToolbarItemType::Spacer:
        row->addSpacing(m_parameter.width);
        break;
    case ToolbarItemType::FlexibleSpace:
        break;
    case ToolbarItemType::View:
        if (m_parameter.width > 0)
            m_parameter.view->setFixedWidth(m_parameter.width);
        // The layout makes the view a child of this item, so it is deleted with the item.
        row->addWidget(m_parameter.view);
        break;
    }

    // Disabling the item also disables its child widgets, a label or a custom view included.
    m_owner.follow(
        this, [this] { return isAvailable(m_parameter); }, [this](bool enabled) { setEnabled(enabled); });
    m_owner.follow(
        this, [this] { return m_parameter.hidden(); },
        [this](bool hidden) {
            // `exchange` returns the old value, so the toolbar hears only of real changes: a first
            // reading of false matches the initial state and causes no new arrangement.
            if (std::exchange(m_isItemHidden, hidden) != hidden)
                m_toolbar->itemsChanged();
        });
}

void OLToolbarItem::setItemEnabled(bool enabled)
{
    m_isItemEnabled.set(enabled);
}

void OLToolbarItem::setShowsAlternateImage(bool shows)
{
    m_showsAlternateImage.set(shows);
}

QWidget* OLToolbarItem::anchorView()
{
    // An item in the overflow menu has no place of its own in the bar to point at.
    if (m_toolbar->overflowItems().contains(this))
        return m_toolbar->overflowButton();
    return this;
}

// An explicit form wins over the item's own description. Three segments give three entries; a
// label or a spacer has no segments and gives an empty list.
MenuEntries OLToolbarItem::menuForm()
{
    if (m_parameter.menuForm)
        return {*m_parameter.menuForm};
    if (m_parameter.type == ToolbarItemType::Button)
        return {menuFormOf(m_parameter)};

    MenuEntries entries;
    for (const OLToolbarItemParameter& segment : m_parameter.segments)
        entries.push_back(menuFormOf(segment));
    return entries;
}

void OLToolbarItem::paintEvent(QPaintEvent*)
{
    // A lone segment gets no shared frame; `makeButton` uses the same limit of 2 when it decides
    // on a button's own border.
    if (m_parameter.segments.size() < 2)
        return;
    QPainter painter(this);
    const QColor border = Theme::color(ColorRole::Border, this);
    Theme::drawPanel(painter, rect(), Metric::ControlRadius, {}, border);

    // Each segment acts on its own, so a rule in each gap shows where one ends.
    QList<int> lefts;
    for (const OLPullDownButton* button : std::as_const(m_buttons)) {
        if (!button->isHidden())
            lefts.append(button->geometry().left());
    }
    // In a right-to-left layout the first segment stands rightmost, so the order of the buttons is
    // not the order of their edges. Sorted edges 0, 31 and 62 put the rules at 30 and 61; the
    // first edge gets none.
    std::ranges::sort(lefts);
    for (const int left : lefts.mid(1))
        painter.fillRect(left - DividerWidth, 0, DividerWidth, height(), border);
}

QWidget* OLToolbarItem::makeLabel()
{
    QLabel* label = ui::heading();
    label->setMaximumWidth(m_parameter.width > 0 ? m_parameter.width : DefaultMaxLabelWidth);
    m_owner.follow(
        this, [this] { return m_parameter.label(); }, [label](const QString& text) { label->setText(text); });
    return label;
}

// Keeps a reference to `button` in its lambdas, so pass only `m_parameter` or one of its segments,
// not a temporary.
QWidget* OLToolbarItem::makeButton(const OLToolbarItemParameter& button)
{
    auto* view = new OLPullDownButton;
    m_buttons.append(view);
    view->setObjectName(button.identifier.isEmpty() ? itemIdentifier() : button.identifier);
    view->setCheckable(button.toggled.isSet());
    view->setPullDownMenu(button.menu);
    // With a menu the click is left to the pull-down, and the action is not connected.
    if (!button.menu)
        connect(view, &QAbstractButton::clicked, this, [this, &button, view] { perform(button, view); });

    const auto read = [this, &button] {
        const bool enabled = isAvailable(button);
        return ButtonFace{.label = button.label(),
                          .name = nameOf(button),
                          .tooltip = tooltipOf(button, enabled),
                          .image = imageOf(button),
                          .toggled = button.toggled(),
                          .enabled = enabled,
                          .hidden = button.hidden()};
    };
    m_owner.follow(this, read, [this, &button, view](const ButtonFace& face) {
        view->setFace(face.label, face.image, button.showsLabelBesideImage);
        // Bare text would not look like a button; segments share one border.
        view->setBordered(face.image.isNull() && m_parameter.segments.size() < 2);
        view->setAccessibleName(face.name);
        if (!face.tooltip.isEmpty())
            view->setToolTip(plainToolTip(face.tooltip));
        view->setChecked(face.toggled);
        view->setEnabled(face.enabled);
        // The view has no parent until the caller adds it to the row, and showing it before then
        // would open it as a window of its own. Hiding it early does no harm.
        if (face.hidden || view->parentWidget())
            view->setHidden(face.hidden);
    });
    return view;
}

/// The entry may still be in an open menu when the item has gone.
MenuEntry OLToolbarItem::menuFormOf(const OLToolbarItemParameter& button)
{
    // `button` lies inside the item, so each lambda must test `self` before it touches the
    // reference.
    const QPointer<OLToolbarItem> self = this;
    // A segment's entry carries the item's identifier with the segment's own tag, the same pair
    // that `perform` sends.
    MenuEntry entry{
        .title = [self, &button] { return self ? nameOf(button) : QString(); },
        .icon = [self, &button] { return self ? self->imageOf(button) : QIcon(); },
        .tag = button.tag,
        .representedObject = itemIdentifier(),
        .toolTip = [self, &button] { return self && !self->isAvailable(button) ? button.disabledTooltip : QString(); },
        .checked = button.toggled,
        .enabled = [self, &button] { return self && self->isAvailable(button); },
        .hidden = button.hidden,
        .submenu = button.menu,
    };
    // The anchor is looked up when the entry is chosen, because the item may have moved in or out
    // of the overflow menu since the entry was made.
    entry.action = [self, &button] {
        if (self)
            self->perform(button, self->anchorView());
    };
    return entry;
}

// Three switches must agree: the one set by hand, the item's and the button's. A segment that
// reads false is disabled alone, while an item that reads false disables all its segments. For a
// plain button the last two are the same reader.
bool OLToolbarItem::isAvailable(const OLToolbarItemParameter& button) const
{
    return m_isItemEnabled.get() && m_parameter.enabled() && button.enabled();
}

// A toggled button without an alternate image keeps its ordinary one.
QIcon OLToolbarItem::imageOf(const OLToolbarItemParameter& button) const
{
    const bool showsAlternate = m_showsAlternateImage.get() || button.toggled();
    return showsAlternate && !button.alternateImage.isNull() ? button.alternateImage : button.image();
}

void OLToolbarItem::perform(const OLToolbarItemParameter& button, QWidget* view)
{
    // Comes before the action, so that the action finds the edit already committed.
    commitEditing();
    const ToolbarSender sender{.identifier = itemIdentifier(), .tag = button.tag, .view = view};
    // Segments with tags 0, 1 and 2 can share the item's action, which tells them apart by the
    // sender's tag.
    m_owner.perform(button.action ? button.action : m_parameter.action, sender);
}

} // namespace ol
