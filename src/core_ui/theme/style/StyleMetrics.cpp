/*
 * Answers Qt's questions about sizes, behavior and geometry, so that widgets lay themselves out to
 * fit what the style paints. sizeFromContents adds padding around the content and subElementRect
 * takes it off again to find where the content goes; the two must agree, or text is cut or sits
 * off centre. subControlRect does the same for the parts of combo boxes, spin boxes and scroll
 * bars. Whatever has no case here, or arrives with an option of another type, falls through to
 * QProxyStyle.
 */
#include "core_ui/theme/Popups.h"
#include "core_ui/theme/style/Painting.h"
#include "core_ui/theme/style/Style.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QToolButton>

namespace ol {

using namespace painting;

namespace {

// Counted twice in the width of an item by sizeFromContents, and removed once from each side by
// subElementRect.
constexpr int itemPadding = 4;
// Room past the label of a check box or radio button, whose focus rectangle reaches a pixel beyond
// the text.
constexpr int focusPadding = 4;

QSize controlSize(int width, int contentHeight)
{
    // The width passes through as it is. The height is fixed until a large font needs more than
    // Metric::ControlHeight.
    return {width, std::max(Metric::ControlHeight, contentHeight + Gap::Tiny)};
}

} // namespace

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_ButtonDefaultIndicator:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabOverlap:
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuPanelWidth:
    case PM_SubMenuOverlap:
    case PM_ToolBarFrameWidth:
        // Pressed buttons do not shift their content, the selected tab is not raised, and menus
        // bring no frame of their own; any room inside a menu comes from the margins below.
        return 0;
    case PM_SplitterWidth:
    case PM_TabBarBaseHeight:
    case PM_TabBarBaseOverlap:
        return 1;
    case PM_DefaultFrameWidth:
        // The list of a combo box lives in a separate window whose parent is the combo box, which
        // is how it is told apart from other frames.
        if (widget && qobject_cast<const QComboBox*>(widget->parentWidget()) && widget->isWindow())
            return Gap::Tiny;
        // Keeps a square viewport clear of the rounded border.
        return qobject_cast<const QAbstractScrollArea*>(widget) ? Gap::Tiny : 1;
    case PM_MenuBarVMargin:
        return 2;
    case PM_FocusFrameHMargin:
        return 3;
    case PM_MenuBarHMargin:
    case PM_ToolBarItemSpacing:
    case PM_ToolBarItemMargin:
        return Gap::Tiny;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth:
        return Gap::Tiny + 1;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_HeaderMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return Gap::Small;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return indicatorSize;
    case PM_ButtonIconSize:
        return qobject_cast<const QToolButton*>(widget) ? Metric::Icon : Metric::SmallIcon;
    case PM_SmallIconSize:
    case PM_ListViewIconSize:
        return Metric::SmallIcon;
    case PM_ToolBarIconSize:
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        return Metric::Icon;
    case PM_MenuButtonIndicator:
        // The width of the arrow part of a tool button with a menu.
        return splitButtonWidth;
    case PM_ScrollBarExtent:
        return 10;
    case PM_TreeViewIndentation:
        return Gap::Large;
    case PM_TabBarTabHSpace:
        return 2 * Gap::Medium;
    case PM_TabBarTabVSpace:
        return Gap::Large;
    // The same height that sizeFromContents sets as the least for items, so the rows of a table
    // and its vertical header start out alike.
    case PM_HeaderDefaultSectionSizeVertical:
        return Metric::RowHeight;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Most hints are plain switches, where 0 turns the behavior off and 1 turns it on. Others carry a
// value, such as a color or a character, and the mask hints also write their result into
// returnData.
int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_ItemView_ChangeHighlightOnFocus:
    case SH_ScrollView_FrameOnlyAroundContents:
    case SH_Menu_AllowActiveAndDisabled:
        return 0;
    // Lets the selection cover the icon and the branch area as well as the text, which suits
    // highlights that run across a row.
    case SH_ItemView_ShowDecorationSelected:
    case SH_ItemView_DrawDelegateFrame:
    case SH_Menu_Scrollable:
    // Makes menus keep the text of a separator, which drawMenuItem then shows as a section title.
    case SH_Menu_SupportsSections:
        return 1;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::GnomeLayout;
    // A left click on the groove moves the handle straight to the pointer instead of by a page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_LineEdit_PasswordCharacter:
        return u'•';
    case SH_Table_GridLineColor:
        // The hint can only return an int, so the ARGB value travels in its bits. An opaque color
        // comes out negative, which does no harm as the bits stay the same.
        return static_cast<int>(Theme::color(ColorRole::Border, widget).rgba());
    case SH_Menu_Mask:
    case SH_ToolTip_Mask:
        // The return value tells Qt whether a mask was written. Without an option, or with an
        // empty rectangle, the answer is 0 and the window keeps its full shape.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
            mask && option && !option->rect.isEmpty()) {
            mask->region = maskOf(option->rect, hint == SH_Menu_Mask ? popupRadius : Metric::RowRadius);
            return 1;
        }
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

// Takes the size of the bare content and returns that of the whole widget or item. Combo boxes,
// spin boxes and header sections read the option directly, so it must not be null for them.
QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const
{
    switch (type) {
    case CT_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return pushButtonSize(*button, widget);
        break;
    case CT_ToolButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
            return toolButtonSize(*button, widget);
        break;
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return menuItemSize(*item, size);
        break;
    case CT_CheckBox:
    case CT_RadioButton:
        // Without a label only the indicator's width counts. A label 50 wide adds Gap::Small and
        // 54: the text and the focus padding.
        return {indicatorSize + (size.width() > 0 ? Gap::Small + size.width() + focusPadding : 0),
                std::max(size.height(), indicatorSize) + focusPadding};
    case CT_LineEdit:
        // The line width tells whether the field has a frame. With one, the padding on both sides
        // matches what SE_LineEditContents takes off; without one, the field is no larger than its
        // text.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return controlSize(size.width() + 2 * fieldPadding, size.height());
        return size;
    case CT_ComboBox:
    case CT_SpinBox:
        // The height follows the font and not the content passed in, so that a combo box and a
        // spin box with the same font are equally high.
        return controlSize(size.width() + fieldPadding + Gap::Small + fieldButtonWidth, option->fontMetrics.height());
    case CT_MenuBarItem:
        // An empty item stays empty; padding it would open a gap in the bar.
        return size.isEmpty() ? size : size + QSize(18, 10);
    case CT_Menu:
        return size;
    case CT_ProgressBar:
        // A horizontal bar without text needs just enough height for the track. A vertical one
        // takes the base style's size.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && bar->state.testFlag(State_Horizontal))
            return {size.width(), bar->textVisible ? bar->fontMetrics.height() : Gap::Small};
        break;
    case CT_HeaderSection:
        // The base style's width already counts what a section holds, so only the height is
        // replaced.
        return {QProxyStyle::sizeFromContents(type, option, size, widget).width(),
                std::max(Metric::RowHeight, option->fontMetrics.height() + Gap::Small)};
    case CT_ItemViewItem: {
        const QSize content = QProxyStyle::sizeFromContents(type, option, size, widget);
        // An item whose content is 50 wide becomes 58, with 4 on each side.
        return {content.width() + 2 * itemPadding, std::max(Metric::RowHeight, content.height() + Gap::Tiny)};
    }
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

// Finds the place of one part inside option->rect. Results worked out here for headers go through
// visualRect, which mirrors them for right-to-left layouts.
QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_PushButtonContents:
        // The content may use the whole button, as the padding is already part of the size.
        return option->rect;
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && !button->text.isEmpty()) {
            const QRect label = QProxyStyle::subElementRect(element, option, widget);
            // The rectangle stands a pixel off the text on each side, but is cut where it would
            // leave the widget and not be painted.
            return label.adjusted(-1, -1, 1, 1) & option->rect;
        }
        break;
    case SE_LineEditContents:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return option->rect.adjusted(fieldPadding, 1, -fieldPadding, -1);
        // Without a frame, the text starts at the edge, in line with a label above it.
        return option->rect.adjusted(-lineEditMargin, 0, lineEditMargin, 0);
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): Qt's common drawing, not Fusion's
        return QCommonStyle::subElementRect(element, option, widget);
    case SE_HeaderLabel: {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        // Keeps a long title from running under the sort arrow, which sits at the trailing end.
        const int arrow = header && header->sortIndicator != QStyleOptionHeader::None ? Gap::Medium : 0;
        return visualRect(option->direction, option->rect,
                          option->rect.adjusted(Gap::Small, 0, -Gap::Small - arrow, 0));
    }
    case SE_HeaderArrow:
        return visualRect(option->direction, option->rect,
                          option->rect.adjusted(option->rect.width() - Metric::Icon, 0, 0, 0));
    case SE_ItemViewItemCheckIndicator:
    case SE_ItemViewItemDecoration:
    case SE_ItemViewItemText:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            // The option is const, so the narrower rectangle goes into a copy. The base style then
            // places check box, icon and text within it, all three from the same rectangle so that
            // they stay in step.
            QStyleOptionViewItem padded = *item;
            padded.rect.adjust(itemPadding, 0, -itemPadding, 0);
            return QProxyStyle::subElementRect(element, &padded, widget);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

// The helpers give their rectangles for a left-to-right layout and the mirroring happens here,
// once. A helper that mirrored by itself would undo it.
QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                            const QWidget* widget) const
{
    if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option))
        return visualRect(option->direction, option->rect, comboBoxRect(*comboBox, subControl));
    if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return visualRect(option->direction, option->rect, spinBoxRect(*spinBox, subControl));
    // Sliders use the same option type as scroll bars, so the type alone does not decide; an
    // ordinary slider goes on to the base style.
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option); slider && control == CC_ScrollBar)
        return visualRect(option->direction, option->rect, scrollBarRect(*slider, subControl));
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

} // namespace ol
