/*
 * Runs Qt widgets against Observables and checks both ways of a binding: what a change of the
 * model shows, and what a user's edit writes back. A test binds on the fixture's controller, sets
 * the observable or types and clicks on the widget, and compares the two sides. A write handler
 * receives what a widget writes in place of the store, so a test can refuse, alter or record it,
 * while set() still stores directly.
 */
#include "core_ui/bindings/Binder.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/layout/Layout.h"
#include "tests/support/UiTest.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace ol::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// Values differ from row positions: Control is 1 but sits in row 0 of the combo box, so a binding
// that mixed up value and index would fail.
enum class Mode { Control = 1, Files = 4, Other = 9 };

struct Controller : Binder {
    void count() { ++calls; }
    void remember(const QString& text) { remembered = text; }

    int calls = 0;
    QString remembered;
};

class BinderTest : public UiTest {
protected:
    template <class Widget>
    Widget* shown(Widget* widget)
    {
        stage.show(Page{widget});
        return widget;
    }

    template <class T>
    static void refuseWrites(Observable<T>& observable)
    {
        observable.setWriteHandler([](const T&) {});
    }

    Observable<QString> text;
    std::shared_ptr<Controller> controller = make<Controller>();
};

TEST_F(BinderTest, ABindingEndsWithItsWidgetOrItsController)
{
    QLabel* deleted = label();
    const std::unique_ptr<QLineEdit> kept(textField());
    int reads = 0;
    // Counts how often the getter runs. Binding runs it once, so a count still at 1 after text.set
    // shows that the deleted label's binding is gone.
    controller->bindText(deleted, [&] { return ++reads, text(); });
    controller->bindText(kept.get(), text);

    delete deleted;
    text.set(u"first"_s);
    EXPECT_EQ(reads, 1);

    controller.reset();
    text.set(u"second"_s);
    QTest::keyClicks(kept.get(), u"!"_s);
    EXPECT_EQ(kept->text(), u"first!"_s);
    EXPECT_EQ(text(), u"second"_s);
}

TEST_F(BinderTest, AHandlerMayDropItsControllerOrItsWidget)
{
    QPushButton* close = shown(button(u"Close"_s));
    const std::weak_ptr<Controller> weak = controller;
    // Drops the test's owning pointer from inside the handler. That the weak pointer is still
    // alive there shows that the running call holds the controller until it returns.
    controller->onClick(close, [&] {
        controller.reset();
        EXPECT_FALSE(weak.expired());
    });
    click(close);
    EXPECT_TRUE(weak.expired());

    controller = make<Controller>();
    QCheckBox* box = checkBox();
    // The write deletes the very box that is reporting its click. No expectation follows, because
    // getting through the click is the test.
    controller->bindChecked(box, {false, [box](bool) { delete box; }});
    box->click();
}

TEST_F(BinderTest, HandlersTakeAsManyArgumentsAsTheyLike)
{
    QLineEdit* field = shown(textField());
    QTimer timer;
    controller->on(field, &QLineEdit::textEdited, &Controller::count);
    controller->on(field, &QLineEdit::textEdited, &Controller::remember);
    // The timer is never started, so this adds no call; it checks that count can be connected to
    // timeout, which carries a private argument in Qt.
    controller->on(&timer, &QTimer::timeout, &Controller::count);
    controller->onReturn(field, &Controller::count);

    typeInto(field, u"a"_s);
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(controller->remembered, u"a"_s);
    EXPECT_EQ(controller->calls, 2);
}

TEST_F(BinderTest, AnyPropertyCanBeBound)
{
    auto* dot = shown(new OLColoredCircleView);
    Observable<bool> online;
    controller->bind(dot, online, [dot](bool on) { dot->setHollow(!on); });
    controller->bind(
        dot, [&] { return online() ? ColorRole::Good : ColorRole::Bad; }, &OLColoredCircleView::setColor);
    online.set(true);
    EXPECT_FALSE(dot->isHollow());
    EXPECT_EQ(dot->color(), Theme::color(ColorRole::Good));
}

TEST_F(BinderTest, AViewThatIsNotEmbeddedYetDoesNotOpenAsAWindow)
{
    // A widget without a parent becomes a window of its own when made visible, so the bound true
    // has to wait until the view is embedded.
    QLabel* view = hidden(label(u"Late"_s));
    controller->bindVisible(view, true);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(shown(view)->isVisible());
}

TEST_F(BinderTest, TypingKeepsTheCaretAndUndo)
{
    QLineEdit* field = shown(textField());
    text.set(u"ad"_s);
    controller->bindText(field, text);
    field->setCursorPosition(1);
    QTest::keyClicks(field, u"bc"_s);
    // Setting the same text must leave the field untouched: QLineEdit::setText would move the
    // caret from 3 to the end and clear the undo history that the next step needs.
    text.set(text());
    EXPECT_EQ(text(), u"abcd"_s);
    EXPECT_EQ(field->cursorPosition(), 3);

    pressKey(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), u"ad"_s);
}

TEST_F(BinderTest, TextShowsWhatTheModelMadeOfIt)
{
    text.setWriteHandler([this](const QString& typed) {
        if (!typed.contains(u'!'))
            text.set(typed.toUpper());
    });
    QLineEdit* field = textField();
    QPlainTextEdit* area = textArea();
    QComboBox* box = editableComboBox();
    stage.show(Page{field, area, box});
    controller->bindText(field, text);
    controller->bindText(area, text);
    controller->bindText(box, text);

    for (QWidget* editor : QWidgetList{field, area, box}) {
        text.set({});
        focus(editor);
        // Typed ac becomes AC, and Left puts the caret between the two. The mark makes A!C, which
        // the handler ignores, so the editor must return to AC with the caret after A; then b
        // makes AbC, stored as ABC. Were the mark left standing, b would be ignored too.
        QTest::keyClicks(editor, u"ac"_s);
        pressKey(editor, Qt::Key_Left);
        QTest::keyClicks(editor, u"!b"_s);
        EXPECT_THAT((QStringList{text(), field->text(), area->toPlainText(), box->currentText()}),
                    testing::Each(u"ABC"_s));
    }
}

TEST_F(BinderTest, OnlyTheUserWritesAndARefusalIsUndone)
{
    Observable<bool> on;
    Observable<int> number;
    QList<int> requests;
    refuseWrites(on);
    number.setWriteHandler([&](int value) { requests.append(value); });
    QCheckBox* check = checkBox(u"On"_s);
    QSlider* volume = slider();
    QSpinBox* spin = numberField(0, 9);
    QComboBox* box = comboBox({u"a"_s, u"b"_s, u"c"_s});
    stage.show(Page{check, volume, spin, box});
    controller->bindChecked(check, on);
    controller->bindValue(volume, number);
    controller->bindValue(spin, number);
    controller->bindIndex(box, number);

    // Moves the three number widgets to 1 without filing a request. The keys then ask for 1 + 1 =
    // 2, 1 - 1 = 0 and row 1 + 1 = 2; none is stored, so the widgets have to return to 1.
    number.set(1);
    click(check);
    pressKey(volume, Qt::Key_Right);
    pressKey(spin, Qt::Key_Down);
    pressKey(box, Qt::Key_Down);
    EXPECT_THAT(requests, ElementsAre(2, 0, 2));
    EXPECT_FALSE(check->isChecked());
    EXPECT_THAT((QList{volume->value(), spin->value(), box->currentIndex()}), testing::Each(1));
}

TEST_F(BinderTest, APathFollowsTheObjectThatIsThereNow)
{
    struct Partner {
        Observable<QString> name;
    };
    Observable<std::shared_ptr<Partner>> partner;
    QLineEdit* field = shown(textField());
    // Yields the observable that applies at this moment, or null without a partner, when typed
    // text has nowhere to go and the field empties again.
    controller->bindText(field, [&] { return partner() ? &partner()->name : nullptr; });
    typeInto(field, u"lost"_s);
    EXPECT_EQ(field->text(), QString());

    partner.set(std::make_shared<Partner>());
    partner.set(std::make_shared<Partner>());
    typeInto(field, u"Mara"_s);
    EXPECT_EQ(partner()->name(), u"Mara"_s);
}

TEST_F(BinderTest, AFormattedFieldWritesWhenEditingEndsOrAButtonIsPressed)
{
    Observable<int> port(7);
    QLineEdit* field = textField();
    QPushButton* save = button(u"Save"_s);
    // Clicking must not take the focus from the field, else the end of editing would write the
    // value and the button's part would go untested.
    save->setFocusPolicy(Qt::NoFocus);
    stage.show(Page{field, save});
    controller->bindFormatted<int>(
        field, port,
        {[](int value) { return QString::number(value); },
         [](const QString& typed) { return typed.toInt() > 0 ? std::optional(typed.toInt()) : std::nullopt; }});
    int saved = 0;
    controller->onClick(save, [&] { saved = port(); });

    typeInto(field, u"080"_s);
    EXPECT_EQ(port(), 7);
    // A change of the model during editing leaves the typed text alone. The press then writes 80
    // before the click handler reads port, and the field is formatted anew.
    port.set(9);
    EXPECT_EQ(field->text(), u"080"_s);
    click(save);
    EXPECT_EQ(saved, 80);
    EXPECT_EQ(field->text(), u"80"_s);

    typeInto(field, u"nonsense"_s);
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), u"80"_s);
}

TEST_F(BinderTest, AButtonFindsAnInPlaceEditWritten)
{
    auto* list = new QListWidget;
    auto* row = new QListWidgetItem(u"Old"_s, list);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    QToolButton* save = iconButton(u"save"_s, u"Save"_s);
    stage.show(Page{list, save});
    controller->onClick(save, [&] { controller->remember(row->text()); });

    focus(list);
    list->editItem(row);
    // No Return follows, so the editor is still open when the button is clicked, yet the handler
    // must already read the new text from the row.
    typeInto(findField(list), u"New"_s);
    click(save);
    EXPECT_EQ(controller->remembered, u"New"_s);
}

TEST_F(BinderTest, ChoicesStandForValues)
{
    Observable<Mode> mode(Mode::Files);
    QRadioButton* control = radioButton(u"Control"_s);
    QRadioButton* files = radioButton(u"Files"_s);
    QComboBox* box = comboBox();
    stage.show(Page{Row{control}, Row{files}, box});
    controller->bindChoice<Mode>({{control, Mode::Control}, {files, Mode::Files}}, mode);
    controller->bindChoice<Mode>(box, {{u"Control"_s, Mode::Control}, {u"Files"_s, Mode::Files}}, mode);

    click(control);
    EXPECT_EQ(box->currentText(), u"Control"_s);
    pressKey(box, Qt::Key_Down);
    EXPECT_EQ(mode(), Mode::Files);

    refuseWrites(mode);
    click(control);
    EXPECT_TRUE(files->isChecked() && !control->isChecked());

    mode.set(Mode::Other);
    EXPECT_FALSE(files->isChecked() || control->isChecked());
    EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(BinderTest, ItemsThatArriveLateLeaveTheChoiceAndTheTypedTextAlone)
{
    Observable<QStringList> items;
    Observable<int> index(1);
    QComboBox* fixed = comboBox();
    QComboBox* editable = editableComboBox();
    stage.show(Page{fixed, editable});
    controller->bindIndex(fixed, index);
    controller->bindItems(fixed, items);
    controller->bindText(editable, text);
    controller->bindItems(editable, items);
    typeInto(editable, u"731"_s);

    // Index 1 was set while the box had no rows, and QComboBox makes row 0 current when items
    // enter an empty box. Neither that row nor its text may be written back over the 1 and the
    // typed 731.
    items.set({u"a"_s, u"b"_s});
    EXPECT_EQ(fixed->currentText(), u"b"_s);
    EXPECT_EQ(editable->currentText(), u"731"_s);
    pressKey(editable, Qt::Key_Down);
    EXPECT_EQ(text(), u"a"_s);
}

} // namespace
} // namespace ol::test
