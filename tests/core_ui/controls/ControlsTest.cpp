/*
 * Checks controls by what a user would notice: the text and pixels drawn, the room they take,
 * whether they move, and which page is visible. Most controls go onto the stage first, since
 * eliding, animation and visibility depend on a shown window; size hints and initials are asked
 * for directly. Signals are collected in a list, so that a report too many fails as well as a
 * missing one.
 */
#include "core_ui/controls/Controls.h"

#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/controls/OLLabel.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/controls/OLViewCrossfader.h"
#include "core_ui/layout/Layout.h"
#include "tests/support/UiTest.h"

#include <QTabBar>
#include <QTextDocumentFragment>

namespace ol::test {
namespace {

using namespace ui;
using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, ANameFromOutsideShowsAsTyped)
{
    // Holds three things that could be taken for more than text: tags for a rich text label, an
    // ampersand for a mnemonic, and %2 for a placeholder of QString::arg.
    const QString name = u"<b>R&D</b> %2"_s;
    const QList<QAbstractButton*> buttons{button(name), linkButton(name), checkBox(name), radioButton(name),
                                          iconButton(u"add"_s, name)};
    QLabel* plain = caption(name);
    QLabel* withBuddy = caption(name);
    stage.show(
        Page{buttons[0], buttons[1], buttons[2], buttons[3], buttons[4], plain, {withBuddy, textField()}}.background(
            ColorRole::Window));

    for (const QAbstractButton* control : buttons) {
        EXPECT_EQ(unescapeMnemonics(control->text()), name);
        EXPECT_TRUE(control->shortcut().isEmpty());
    }
    EXPECT_EQ(QTextDocumentFragment::fromHtml(buttons[4]->toolTip()).toPlainText(), name);
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    // A label with a buddy draws an ampersand as a mnemonic unless it is escaped, so its pixels
    // are compared with those of the label without one.
    EXPECT_EQ(withBuddy->grab().toImage(), plain->grab().toImage());
}

TEST_F(ControlsTest, ALongNameElidesAndLeavesItsNeighboursWhole)
{
    auto* key = new OLLabel(u"Name"_s);
    auto* value = new OLLabel(QString(2000, u'W'));
    stage.show(Page{Row{key, value}});
    EXPECT_LT(value->window()->width(), 800);

    value->window()->resize(240, 100);
    settle();
    EXPECT_TRUE(value->isElided());
    EXPECT_FALSE(key->isElided());
}

TEST_F(ControlsTest, AMeasuredLabelMeasuresAgainWhenWhatShapesItsTextChanges)
{
    OLLabel label(u"Short"_s);
    const QSize shortHint = label.sizeHint();
    label.setText(u"A good deal longer than before"_s);
    EXPECT_GT(label.sizeHint().width(), shortHint.width());

    const QSize plainHint = label.sizeHint();
    QFont larger = label.font();
    // The pixel size is -1 for a font that was set in points; 32 then stands in for the doubled
    // size.
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 32);
    label.setFont(larger);
    EXPECT_GT(label.sizeHint().width(), plainHint.width());

    const int oneLine = label.fontMetrics().height();
    label.setWordWrap(true);
    EXPECT_GT(label.heightForWidth(80), oneLine);
    // One word with no space to break at: it has to be broken inside, and the height has to count
    // those lines.
    label.setText(QString(40, u'W'));
    EXPECT_GT(label.heightForWidth(80), 2 * oneLine);
}

TEST_F(ControlsTest, ASpinnerTurnsOnlyWhileItCanBeSeen)
{
    OLSpinner* busy = spinner();
    QWidget* row = Row{busy};
    EXPECT_FALSE(busy->isAnimating());
    stage.show(Page{row});
    EXPECT_TRUE(busy->isAnimating());
    // Hides the parent and not the spinner itself, which has to notice all the same.
    row->hide();
    EXPECT_FALSE(busy->isAnimating());
}

TEST_F(ControlsTest, InitialsComeFromTheFirstAndTheLastWord)
{
    // Words without a letter are passed over, so the dash at the end leaves N from the bracketed
    // word as the last initial. An accent stays with its letter, a character outside the basic
    // plane is taken as a whole surrogate pair, and a single word gives one initial.
    const std::pair<QString, QString> cases[] = {
        {u"Mara Okafor"_s, u"MO"_s},
        {u" anna maria  berg "_s, u"AB"_s},
        {u"Support (night) -"_s, u"SN"_s},
        {u"e\u0301mile"_s, u"E\u0301"_s},
        {u"\U00020BB7田"_s, u"\U00020BB7"_s},
        {u"?!"_s, {}},
        {u"555 123 987"_s, {}},
        {{}, {}},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(initialsOf(name), initials);
}

TEST_F(ControlsTest, ATabViewReportsOnlyARealChange)
{
    auto* tabs = new OLTabView{{u"a"_s, label(u"Page A"_s), u"A"_s},
                               {u"b"_s, label(u"Page B"_s), u"B"_s},
                               {u"c"_s, label(u"Page C"_s), u"C"_s}};
    tabs->setShowsTabs(true);
    stage.show(tabs);
    QStringList reports;
    // Declared after reports and so destroyed before it, which cuts the connection while the list
    // still exists; the tab view lives on in the stage.
    const QObject listener;
    QObject::connect(tabs, &OLTabView::didSelectItem, &listener,
                     [&](const QString& identifier) { reports.append(identifier); });

    tabs->selectItem(u"a"_s);
    tabs->selectItem(u"unknown"_s);
    tabs->selectPreviousItem();
    EXPECT_THAT(reports, testing::IsEmpty());

    auto* bar = find<QTabBar>(tabs);
    clickAt(bar, bar->tabRect(2).center());
    tabs->removeItem(u"a"_s);
    EXPECT_THAT(visibleTexts(tabs), ElementsAre(u"Page C"_s));
    // Deletes the page behind the tab view's back. With a removed and c gone, b is left, and this
    // change has to be reported.
    delete tabs->selectedView();
    EXPECT_THAT(reports, ElementsAre(u"c"_s, u"b"_s));
    EXPECT_THAT(visibleTexts(tabs), ElementsAre(u"Page B"_s));
}

TEST_F(ControlsTest, ACrossfaderEndsOnTheLastViewAskedFor)
{
    QLabel* first = label(u"First"_s);
    QLabel* second = label(u"Second"_s);
    auto* crossfader = new OLViewCrossfader{first, second};
    stage.show(crossfader, {200, 100});
    crossfader->showView(first);
    crossfader->showView(second, true);
    crossfader->showView(first, true);
    EXPECT_THAT(visibleTexts(crossfader), ElementsAre(u"First"_s));

    delete first;
    crossfader->showView(second, true);
    EXPECT_THAT(visibleTexts(crossfader), ElementsAre(u"Second"_s));
    // One child means that neither the deleted view nor a helper of the fade has stayed behind.
    EXPECT_EQ(crossfader->findChildren<QWidget*>().size(), 1);
}

} // namespace
} // namespace ol::test
