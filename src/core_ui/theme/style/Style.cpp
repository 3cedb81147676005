/*
 * Routes Qt's requests to draw a stock widget. The draw functions look at the element and at the
 * type of the option, then pass the work to one of our painters, to Qt's common drawing, or
 * through QProxyStyle to Fusion. Common drawing splits a control into parts and asks for each part
 * again through the same virtual functions, so a push button comes back here as a bevel and a
 * label. Icons, the default palette and the setup of widgets are settled here too. Popups need two
 * steps that belong together: polish() installs the filter that masks their corners, and the panel
 * is painted to suit that mask.
 */
#include "core_ui/theme/style/Style.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/assets/IconContext.h"
#include "core_ui/theme/Popups.h"
#include "core_ui/theme/style/Painting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

namespace ol {

using namespace painting;

namespace {

void drawFocusRect(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    // These show the focus as part of their own shape.
    if (qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPushButton*>(widget))
        return;
    // Qt sets this state when the focus is to be shown for keyboard use, so a widget focused by a
    // mouse click gets no ring here.
    if (option.state.testFlag(QStyle::State_KeyboardFocusChange))
        Theme::drawFocusRing(painter, option.rect, option.palette, Metric::RowRadius);
}

void drawPopupPanel(const QStyleOption& option, QPainter& painter, int radius)
{
    // A mask rounds the corners, because translucency needs a compositor.
    const QColor border = popupBorderColor(option.palette);
    // The whole rectangle is filled before the rounded panel goes on top. Pixels that the mask
    // keeps but the panel's curve leaves uncovered then show the border colour, not whatever lay
    // there before.
    painter.fillRect(option.rect, border);
    Theme::drawPanel(painter, option.rect, radius, colorOf(ColorRole::Surface, option), border);
}

/// A copy of the option whose text is in a role's colour.
template <typename Option>
Option inked(Option option, ColorRole role)
{
    // The ink is worked out before the palette is touched, because inkOf() is given the same
    // option that the loop then changes.
    const QColor ink = inkOf(role, option);
    // Qt's common drawing writes a tab's label in WindowText and a header's in ButtonText, so both
    // are set. Without a colour group, setColor() changes the active, inactive and disabled
    // colours alike.
    for (const auto textRole : {QPalette::WindowText, QPalette::ButtonText})
        option.palette.setColor(textRole, ink);
    return option;
}

/// Cuts a list that pops up to a menu's rounded shape, as its size changes.
class PopupCorners : public QObject {
protected:
    // The window type is tested at each event and not when the filter is installed, because
    // polish() also puts the filter on views embedded in a window, and a widget can be made a
    // popup later. Embedded ones pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because polish() installs this filter on widgets and on nothing else.
        auto* widget = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && widget->windowType() == Qt::Popup)
            widget->setMask(maskOf(widget->rect(), popupRadius));
        // The event is only watched. Returning true would keep the resize or show from the widget
        // itself.
        return false;
    }
};

// One filter serves every widget, as it keeps no state of its own. It is created at the first
// call, and Qt drops it from the widgets it watches if it is destroyed.
PopupCorners& popupCorners()
{
    static PopupCorners filter;
    return filter;
}

} // namespace

// The key makes Fusion the base style. Calls written QProxyStyle:: therefore end in Fusion, while
// those written QCommonStyle:: skip it.
Style::Style()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

// The option and painter must not be null, as they are dereferenced without a test. The widget may
// be null: here it is only handed on, and qobject_cast accepts null.
void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const auto chevron = [&](Qt::ArrowType direction) {
        drawChevron(*painter, option->rect, direction, inkOf(ColorRole::SecondaryText, *option));
    };

    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
        return drawToolButtonPanel(*option, *painter, widget);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return drawCheckBox(*option, *painter);
    case PE_IndicatorRadioButton:
        return drawRadioButton(*option, *painter);
    case PE_FrameFocusRect:
        return drawFocusRect(*option, *painter, widget);
    case PE_PanelLineEdit:
        return drawLineEdit(*option, *painter, widget);
    case PE_Frame:
        return drawFrame(*option, *painter, widget);
    case PE_FrameGroupBox:
        return Theme::drawPanel(*painter, option->rect, Metric::CardRadius, colorOf(ColorRole::Surface, *option),
                                colorOf(ColorRole::Border, *option));
    // Only the top edge of the frame is drawn, one pixel high: a pane of 300 by 200 gets a line of
    // 300 by 1, and its sides stay open.
    case PE_FrameTabWidget:
        return painter->fillRect(QRect(option->rect.topLeft(), QSize(option->rect.width(), 1)),
                                 colorOf(ColorRole::Border, *option));
    case PE_FrameTabBarBase:
        return drawRule(*painter, option->rect, Qt::Horizontal, *option);
    case PE_PanelMenu:
        return drawPopupPanel(*option, *painter, popupRadius);
    case PE_PanelTipLabel:
        return drawPopupPanel(*option, *painter, Metric::RowRadius);
    // The state tells how the tool bar runs, and the separator stands across it, hence the swapped
    // orientation. The margins shorten the line: a rectangle of 8 by 30 leaves 4 by 18.
    case PE_IndicatorToolBarSeparator:
        return drawRule(*painter, option->rect.marginsRemoved({2, 6, 2, 6}),
                        option->state.testFlag(State_Horizontal) ? Qt::Vertical : Qt::Horizontal, *option);
    case PE_IndicatorArrowUp:
        return chevron(Qt::UpArrow);
    case PE_IndicatorArrowDown:
        return chevron(Qt::DownArrow);
    case PE_IndicatorArrowLeft:
        return chevron(Qt::LeftArrow);
    case PE_IndicatorArrowRight:
        return chevron(Qt::RightArrow);
    case PE_IndicatorHeaderArrow:
        // Qt calls an ascending column "SortDown".
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
            chevron(header->sortIndicator == QStyleOptionHeader::SortDown ? Qt::UpArrow : Qt::DownArrow);
        return;
    case PE_IndicatorBranch:
        return drawBranch(*option, *painter, widget);
    case PE_IndicatorItemViewItemDrop:
        return drawDropIndicator(*option, *painter);
    case PE_PanelItemViewItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
            drawItemPanel(*item, *painter, widget);
        return;
    // Only alternate rows are tinted, and faintly. The others are left unpainted, so the view's
    // own ground shows through.
    case PE_PanelItemViewRow:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && item->features.testFlag(QStyleOptionViewItem::Alternate))
            painter->fillRect(option->rect, veil(*option, 0.03));
        return;
    // Nothing is drawn for these, and they must stay listed, or the default would hand them to
    // Fusion. A menu's border, for one, is already part of PE_PanelMenu, and Fusion's frame would
    // come on top of it.
    case PE_FrameMenu:
    case PE_FrameDefaultButton:
    case PE_FrameStatusBarItem:
    case PE_PanelMenuBar:
    case PE_PanelScrollAreaCorner:
    case PE_IndicatorTabTearLeft:
    case PE_IndicatorTabTearRight:
        return;
    default:
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    // This has to stay in scope for the whole call, so that it is in place whichever branch below
    // paints an icon.
    const IconContext icons(option->palette);

    // The option's type is tested first, then the element. An option that matches a type but none
    // of its elements falls through to the switch below: CE_PushButton carries a button option,
    // reaches QCommonStyle there, and that calls back with CE_PushButtonBevel and
    // CE_PushButtonLabel, which are caught here.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        if (element == CE_PushButtonBevel)
            return drawPushButtonPanel(*button, *painter, widget);
        if (element == CE_PushButtonLabel)
            return drawPushButtonLabel(*button, *painter, widget);
    } else if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        if (element == CE_MenuItem)
            return drawMenuItem(*item, *painter);
        if (element == CE_MenuBarItem)
            return drawMenuBarItem(*item, *painter);
    } else if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
        if (element == CE_ProgressBarGroove)
            return drawProgressGroove(*bar, *painter);
        if (element == CE_ProgressBarContents)
            return drawProgress(*bar, *painter);
        if (element == CE_ProgressBarLabel)
            return drawItemText(painter, bar->rect, Qt::AlignRight | Qt::AlignVCenter, bar->palette, isEnabled(*bar),
                                bar->text, QPalette::WindowText);
    } else if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
        if (element == CE_TabBarTabShape)
            return drawTab(*tab, *painter);
        // Only the colour is ours. The text, icon and their places come from Qt's common drawing,
        // which gets a copy of the option, so the caller's own stays unchanged.
        if (element == CE_TabBarTabLabel) {
            const auto label = inked(*tab, tab->state & State_Selected ? ColorRole::Accent : ColorRole::SecondaryText);
            // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
            return QCommonStyle::drawControl(element, &label, painter, widget);
        }
    } else if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
               header && element == CE_HeaderLabel) {
        auto label = inked(*header, ColorRole::SecondaryText);
        // Common drawing makes a header's title bold in this state, which would mark the column of
        // the selected cell and make its text wider than the width measured for the ellipsis
        // below.
        label.state &= ~State_On;
        label.text = label.fontMetrics.elidedText(label.text, Qt::ElideRight, label.rect.width());
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
        return QCommonStyle::drawControl(element, &label, painter, widget);
    }

    switch (element) {
    case CE_PushButton:
    case CE_CheckBox:
    case CE_RadioButton:
    case CE_ProgressBar:
    case CE_Header:
        // Fusion would place the parts of these by its own rectangles, not by ours.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
        return QCommonStyle::drawControl(element, option, painter, widget);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return drawHeaderSection(*option, *painter);
    // Common drawing writes this label without naming a palette role, so it takes the painter's
    // current pen. That is why the pen is set here, and why the painter is saved and restored
    // around it.
    case CE_ComboBoxLabel:
        painter->save();
        painter->setPen(option->palette.color(QPalette::ButtonText));
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
        QCommonStyle::drawControl(element, option, painter, widget);
        return painter->restore();
    case CE_MenuBarEmptyArea:
    case CE_ToolBar:
        return painter->fillRect(option->rect, colorOf(ColorRole::Surface, *option));
    case CE_MenuEmptyArea:
        return;
    // As with a tool bar's separator, the state tells how the splitter lays out its panes. Panes
    // side by side need a vertical line between them.
    case CE_Splitter:
        return drawRule(*painter, option->rect,
                        option->state.testFlag(State_Horizontal) ? Qt::Vertical : Qt::Horizontal, *option);
    // Line frames become rules, NoFrame draws nothing, and any other shape gets the same rounded
    // frame as PE_Frame.
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            if (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine)
                return drawRule(*painter, frame->rect,
                                frame->frameShape == QFrame::HLine ? Qt::Horizontal : Qt::Vertical, *option);
            if (frame->frameShape != QFrame::NoFrame)
                drawFrame(*option, *painter, widget);
        }
        return;
    default:
        return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

// The option's type alone settles tool buttons, combo boxes and spin boxes. Slider options are
// shared by several controls, so those need the control as well: a dial matches neither test and
// goes on to Fusion.
void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
        return drawToolButton(*button, *painter, widget);
    if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option))
        return drawComboBox(*comboBox, *painter, widget);
    if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return drawSpinBox(*spinBox, *painter, widget);
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        if (control == CC_Slider)
            return drawSlider(*slider, *painter, widget);
        if (control == CC_ScrollBar)
            return drawScrollBar(*slider, *painter, widget);
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    struct StandardIcon {
        StandardPixmap which;
        QStringView glyph;
        // Entries that name no role get this quieter colour.
        ColorRole role = ColorRole::SecondaryText;
    };
    // The table is searched from the top and the first match wins. SP_MessageBoxWarning yields the
    // glyph "warning" in the Warning role, while SP_DriveHDIcon is not listed and comes from the
    // base style.
    static constexpr StandardIcon standardIcons[] = {
        {SP_LineEditClearButton, u"cancel", ColorRole::TertiaryText},
        {SP_ToolBarHorizontalExtensionButton, u"more_horiz"},
        {SP_ToolBarVerticalExtensionButton, u"more_vert"},
        {SP_MessageBoxInformation, u"info", ColorRole::Accent},
        {SP_MessageBoxQuestion, u"help", ColorRole::Accent},
        {SP_MessageBoxWarning, u"warning", ColorRole::Warning},
        {SP_MessageBoxCritical, u"error", ColorRole::Bad},
        {SP_ArrowBack, u"arrow_back"},
        {SP_ArrowForward, u"arrow_forward"},
        {SP_ArrowLeft, u"chevron_left"},
        {SP_ArrowRight, u"chevron_right"},
        {SP_FileDialogToParent, u"arrow_upward"},
        {SP_FileDialogNewFolder, u"create_new_folder"},
        {SP_FileDialogListView, u"grid_view"},
        {SP_FileDialogDetailedView, u"view_list"},
    };
    for (const StandardIcon& standard : standardIcons) {
        if (standard.which == which)
            return icon(standard.glyph.toString(), standard.role);
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

// Only disabled icons are altered. For the selected and active modes the pixmap is returned as it
// came, so an icon in a selected row is not tinted.
QPixmap Style::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    return mode == QIcon::Disabled ? QProxyStyle::generatedIconPixmap(mode, pixmap, option) : pixmap;
}

// This is the light palette whatever the current appearance, so a dark one has to be set by other
// means.
QPalette Style::standardPalette() const
{
    return Theme::palette(Appearance::Light);
}

// The base style goes first, so that our settings are applied after its own. Polishing a widget
// again does no harm: Qt moves a filter that is already installed instead of adding it twice.
void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Items are painted on the viewport and not on the view, so it is the viewport that must be
    // repainted as the mouse enters and leaves.
    if (const auto* view = qobject_cast<QAbstractItemView*>(widget))
        view->viewport()->setAttribute(Qt::WA_Hover);
    // A combo box's list, or a completer's, is a window of its own: whichever pops up is rounded.
    if (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget->parentWidget()))
        widget->installEventFilter(&popupCorners());
}

} // namespace ol
