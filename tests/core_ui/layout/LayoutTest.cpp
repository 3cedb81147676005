/*
 * Builds small pages from the layout helpers, shows them on the fixture's stage and checks where
 * the widgets end up, in what order Tab visits them and who owns them. Expected places are worked
 * out from the Gap constants and size hints, not from fixed pixels, so a change of spacing or font
 * does not break them. After a change to a window already shown, settle() lets the new layout take
 * effect before anything is measured.
 */
#include "core_ui/layout/Layout.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/theme/Theme.h"
#include "tests/support/UiTest.h"

#include <QApplication>

namespace ol::test {
namespace {

using namespace ui;
using LayoutTest = UiTest;

// Positions are given relative to the window, so that widgets nested in different parents can be
// compared.
QRect placeOf(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

// Each name is noted before Tab is pressed, so the list begins with the first widget itself. A
// count larger than the number of fields shows where the focus wraps around.
QStringList tabStopsFrom(QWidget* first, int count)
{
    QStringList names;
    focus(first);
    for (int stop = 0; stop < count; ++stop) {
        names.append(QApplication::focusWidget()->accessibleName());
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

TEST_F(LayoutTest, TabOrderIsReadingOrderHoweverLateAWidgetArrives)
{
    QWidget* f = textField(u"f"_s);
    QWidget* c = editableComboBox(u"c"_s);
    QWidget* b = textField(u"b"_s);
    QWidget* top = new QWidget;
    QWidget* middle = Column{};
    stage.show(Page{top, Row{b, c}, middle, f});

    // These fields arrive after the page is shown, and c was created before b, so neither age nor
    // order of insertion gives the expected result. Seven stops over six fields end on a again.
    QWidget* a = textField(u"a"_s);
    append(middle, named(numberField(0, 9), u"d"_s));
    append(middle, textField(u"e"_s));
    embedSubview(top, Column{a});
    EXPECT_EQ(tabStopsFrom(a, 7).join(QString()), u"abcdefa"_s);
}

TEST_F(LayoutTest, ACaptionNamesItsFieldAndHidesWithIt)
{
    QLineEdit* field = textField(u"Optional"_s);
    QWidget* row = Row{field, button(u"Choose"_s)};
    QLabel* below = label(u"Below"_s);
    stage.show(Page{Form{{u"Folder"_s, row}}, below}, {400, 300});
    EXPECT_EQ(field->accessibleName(), u"Folder"_s);
    EXPECT_EQ(find<QLabel>(nullptr, u"Folder"_s)->buddy(), field);

    // Hiding the row must take the caption and the spacing with it: the label below moves up to
    // the bare window margin. Showing it must restore the same rectangle.
    const QRect before = placeOf(below);
    row->hide();
    settle();
    EXPECT_FALSE(shows(nullptr, u"Folder"_s));
    EXPECT_EQ(placeOf(below).top(), Gap::Window);

    row->show();
    settle();
    EXPECT_EQ(placeOf(below), before);
    EXPECT_EQ(placeOf(find<QLabel>(nullptr, u"Folder"_s)).top(), Gap::Window);
}

TEST_F(LayoutTest, ItemsPackAtTheStartUnlessOneWantsTheRoom)
{
    QLabel* first = label(u"First"_s);
    QLabel* second = label(u"Second"_s);
    QPushButton* alone = button(u"Alone"_s);
    QPushButton* ok = button(u"OK"_s);
    stage.show(Page{Row{first, second}, alone, ButtonRow{ok}}, {600, 400});

    EXPECT_EQ(placeOf(second).left(), Gap::Window + first->sizeHint().width() + Gap::Small);
    EXPECT_EQ(placeOf(alone),
              QRect({Gap::Window, Gap::Window + first->sizeHint().height() + Gap::Medium}, alone->sizeHint()));
    // QRect::right() is left + width - 1, so the last column of a window 600 wide is 599.
    EXPECT_EQ(placeOf(ok).right(), 599 - Gap::Window);
}

TEST_F(LayoutTest, WrappedTextGetsItsHeightInEveryArrangement)
{
    // The last note is 120 letters without a space, so it can only fit by breaking inside the
    // word.
    const QString words = u"some words that wrap "_s.repeated(4);
    const QList<QLabel*> labels{note(words), note(words), note(words), note(words), note(QString(120, u'x'))};
    stage.show(Page{Row{glyphView(u"info"_s), centered(Column{labels[0]})},
                    centered(Column{labels[1]}.maximumWidth(150)), Stack{Card{labels[2]}},
                    Details{{u"Note"_s, labels[3]}}, labels[4]},
               {320, 700});
    for (const QLabel* wrapped : labels) {
        // Being taller than one line proves that the text wrapped; the next check proves that no
        // line of it is cut off.
        EXPECT_GT(wrapped->height(), wrapped->fontMetrics().height());
        EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
    }
}

TEST_F(LayoutTest, APinnedItemKeepsItsSizeAndItsCorner)
{
    QWidget* picture = new QWidget;
    QPushButton* overlay = button(u"Close"_s);
    stage.show(Stack{picture, pinned(overlay, Qt::AlignRight | Qt::AlignBottom, Gap::Small)}, {400, 300});
    EXPECT_EQ(picture->size(), QSize(400, 300));
    EXPECT_EQ(overlay->size(), overlay->sizeHint());
    EXPECT_EQ(placeOf(overlay).bottomRight(), QPoint(399 - Gap::Small, 299 - Gap::Small));
}

TEST_F(LayoutTest, AReplacedSubviewLeavesTheWindowAndCanComeBack)
{
    QWidget* container = new QWidget;
    stage.show(container, {300, 200});
    QLabel* first = label(u"First"_s);
    // The test owns this label because it ends up without a parent, while first ends up inside the
    // container.
    const std::unique_ptr<QLabel> second(label(u"Second"_s));

    embedSubview(container, first);
    replaceSubview(container, second.get());
    replaceSubview(container, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(second->parentWidget(), nullptr);
    EXPECT_FALSE(second->isVisible());
    settle();
    EXPECT_EQ(first->size(), container->size());
}

TEST_F(LayoutTest, AScrollViewInACardShowsTheCardsGround)
{
    QWidget* content = Column{label(u"Inside"_s)};
    QWidget* card = Card{Scroll{content}};
    stage.show(Page{card}, {300, 200});

    // The point lies just inside the top right corner, away from the text, so the pixel shows the
    // ground and not a letter.
    const QPoint blank = content->mapTo(card, content->rect().topRight() + QPoint(-2, 2));
    EXPECT_EQ(card->grab().toImage().pixelColor(blank), Theme::color(ColorRole::Surface, card));
}

} // namespace
} // namespace ol::test
