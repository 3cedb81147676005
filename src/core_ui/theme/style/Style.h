/*
 * Declares the proxy style that Qt calls to paint, measure and lay out widgets. The public
 * overrides are Qt's way in, and they sort requests by element, control or option type; the
 * private functions each deal with one control or one part of it. The class has no data members,
 * so whatever a painter needs arrives in the option, the painter and the widget. Most helpers are
 * therefore static. Those for tool buttons, combo boxes and spin boxes are not, because they call
 * subControlRect() on this style to learn where the parts lie.
 */
#pragma once

#include <QProxyStyle>

// The options are only passed by reference here, so these declarations are enough. A source file
// that reads their fields has to include the full types.
class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionHeader;
class QStyleOptionMenuItem;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionSpinBox;
class QStyleOptionTab;
class QStyleOptionToolButton;
class QStyleOptionViewItem;

namespace ol {

/// Our look for Qt's stock widgets, over Fusion. Every colour comes from the widget's palette.
/// Style.cpp decides what is drawn by whom; each family of controls has a source file of its own.
class Style : public QProxyStyle {
public:
    Style();

    // In the three draw functions the option and painter are required, while the widget may be
    // null, as when something is painted without a real widget.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    // Qt uses these rectangles to find the part under the mouse, and our painters use them to
    // place arrows and menus. A change here moves both together.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QPalette standardPalette() const override;

    using QProxyStyle::polish;
    // Overriding one overload hides the others of that name, so the using-declaration above keeps
    // those for QPalette and QApplication callable.
    void polish(QWidget* widget) override;

private:
    // StyleButtons.cpp
    static void drawPushButtonPanel(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget);
    // Paints only the icon, title and arrow, so the panel has to be drawn first.
    static void drawPushButtonLabel(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget);
    // Derived from the same description of the button that the label is drawn from, so padding
    // changed in one place holds for both.
    static QSize pushButtonSize(const QStyleOptionButton& option, const QWidget* widget);
    // Paints the ground alone, for requests that come as a primitive. drawToolButton() paints a
    // whole button, ground included.
    static void drawToolButtonPanel(const QStyleOption& option, QPainter& painter, const QWidget* widget);
    void drawToolButton(const QStyleOptionToolButton& option, QPainter& painter, const QWidget* widget) const;
    static QSize toolButtonSize(const QStyleOptionToolButton& option, const QWidget* widget);
    static void drawCheckBox(const QStyleOption& option, QPainter& painter);
    static void drawRadioButton(const QStyleOption& option, QPainter& painter);

    // StyleFields.cpp
    static void drawField(const QStyleOption& option, QPainter& painter, bool focused);
    static void drawLineEdit(const QStyleOption& option, QPainter& painter, const QWidget* widget);
    // Serves both the PE_Frame primitive and CE_ShapedFrame, including the frame around a popup
    // list.
    static void drawFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget);
    void drawComboBox(const QStyleOptionComboBox& option, QPainter& painter, const QWidget* widget) const;
    void drawSpinBox(const QStyleOptionSpinBox& option, QPainter& painter, const QWidget* widget) const;
    static QRect comboBoxRect(const QStyleOptionComboBox& option, SubControl part);
    // With no buttons shown, the two step parts are empty rectangles.
    static QRect spinBoxRect(const QStyleOptionSpinBox& option, SubControl part);

    // StyleRanges.cpp
    void drawSlider(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget) const;
    static void drawScrollBar(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget);
    static QRect scrollBarRect(const QStyleOptionSlider& option, SubControl part);
    static void drawProgressGroove(const QStyleOptionProgressBar& option, QPainter& painter);
    // Paints the filled part only. The percentage text is written by drawControl().
    static void drawProgress(const QStyleOptionProgressBar& option, QPainter& painter);

    // StyleMenus.cpp
    static void drawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter);
    static QSize menuItemSize(const QStyleOptionMenuItem& option, const QSize& textSize);
    static void drawMenuBarItem(const QStyleOptionMenuItem& option, QPainter& painter);
    // Paints the tab's shape only. Its label follows separately, through drawControl() and Qt's
    // common drawing.
    static void drawTab(const QStyleOptionTab& option, QPainter& painter);

    // StyleItemViews.cpp
    static void drawItemPanel(const QStyleOptionViewItem& option, QPainter& painter, const QWidget* widget);
    static void drawBranch(const QStyleOption& option, QPainter& painter, const QWidget* widget);
    static void drawDropIndicator(const QStyleOption& option, QPainter& painter);
    // Takes the plain option type because it also paints the empty area beyond the last section.
    static void drawHeaderSection(const QStyleOption& option, QPainter& painter);
};

} // namespace ol
