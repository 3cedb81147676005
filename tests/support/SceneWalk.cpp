/*
 * Registers tests for the sample scenes at run time, so registerSceneWalk() has to be called
 * before RUN_ALL_TESTS(). One suite plays a scene in light and dark and checks sizes, texts and
 * accessible names; another puts hostile text in front of what comes from outside and checks that
 * it is shown literally; the third walks the scene at random and exists only if OL_WALK_STEPS is
 * positive. The first two hand their checks to playScene() as a callback, and these inspect
 * whatever windows are shown at that moment.
 */
#include "tests/support/SceneWalk.h"

#include "core_ui/controls/OLLabel.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/desktop/SystemDesktop.h"
#include "core_ui/theme/Theme.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/RandomWalk.h"
#include "tests/support/UiTest.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextDocumentFragment>

#include <cstdio>

namespace ol::test {
namespace {

constexpr QSize smallestScreen(1366, 768);

// Wherever its first character is shown, the rest has to follow as it stands.
const QString hostileMark = u"¤<h1>R&D&lt;%1%2"_s;
const QString rightToLeft = u" שלום עולם مرحبا "_s;

std::string describe(const QWidget* widget)
{
    // One arg() call with all the values replaces in a single pass, so a "%1" inside a widget's
    // text stays as it is.
    return u"%1 %2 in %3"_s
        .arg(QLatin1StringView(widget->metaObject()->className()), widget->property("text").toString().left(60),
             QLatin1StringView(widget->parentWidget() ? widget->parentWidget()->metaObject()->className() : "nothing"))
        .toStdString();
}

void checkTexts(const QWidget* window)
{
    QStringList texts = visibleTexts(window) << window->windowTitle();
    for (const QWidget* widget : visibleWidgets(window)) {
        texts << widget->toolTip() << widget->accessibleName() << widget->property("placeholderText").toString();
        for (const QAction* action : widget->actions())
            texts << action->text();
    }
    // Finds resource names and placeholders that were never filled in. "%1 files" matches, while
    // "%20" in an address does not, since a hexadecimal digit follows.
    static const QRegularExpression unfinished(uR"(\bIDS_|%[1-9@](?![0-9A-F]))"_s);
    EXPECT_THAT(texts.filter(unfinished), testing::IsEmpty());
}

bool isInScrollArea(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

void checkNotClipped(const QLabel* label)
{
    if (label->text().isEmpty())
        return;
    // Hostile text may be far too long for its place, so an OLLabel that shows it needs only the
    // height of one line.
    const bool mayEndInEllipsis = qobject_cast<const OLLabel*>(label) && label->text().contains(hostileMark);
    if (mayEndInEllipsis) {
        EXPECT_GE(label->height(), label->fontMetrics().height()) << "Clipped: " << describe(label);
    } else if (label->wordWrap()) {
        // A wrapped label must be as high as its text needs at the present width: if three lines
        // take 48, a height of 32 fails.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "Clipped: " << describe(label);
    } else if (!qobject_cast<const OLLabel*>(label)) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << "Clipped: " << describe(label);
    }

    // Scrolled content may rightly lie outside the window, so its position isn't checked.
    if (!isInScrollArea(label)) {
        const QRect place(label->mapTo(label->window(), QPoint()), label->size());
        EXPECT_TRUE(label->window()->rect().contains(place)) << "Outside its window: " << describe(label);
    }
}

void checkAccessibleName(QWidget* widget)
{
    // Only widgets that Tab reaches need a name. One with a focus proxy passes the focus on, so
    // the name is wanted there.
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || widget->isWindow())
        return;
    // The accessible interface may derive a name, such as from a button's text, where none is set
    // on the widget.
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_TRUE(!widget->accessibleName().isEmpty() || (accessible && !accessible->text(QAccessible::Name).isEmpty()))
        << "No accessible name: " << describe(widget);
}

/// A scroll view whose viewport lets the ground around it show must not paint another ground over it.
void checkScrollContentIsTransparent(const QWidget* widget)
{
    const auto* area = qobject_cast<const QScrollArea*>(widget);
    if (!area || !area->widget() || area->viewport()->autoFillBackground())
        return;
    // QScrollArea::setWidget() turns this property on, so a transparent content widget has to turn
    // it off after that call.
    EXPECT_FALSE(area->widget()->autoFillBackground()) << "Paints over its scroll view: " << describe(area->widget());
}

void checkFits(const QWidget* window)
{
    // boundedTo() takes the smaller of each side: 1400 by 700 becomes 1366 by 700, which differs
    // and fails.
    EXPECT_EQ(window->size().boundedTo(smallestScreen), window->size()) << "Too large: " << describe(window);
    for (const QWidget* widget : visibleWidgets(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkNotClipped(label);
    }
}

void checkShownWindows()
{
    EXPECT_FALSE(sample::drawShownWindows().isNull()) << "The scene shows nothing";
    for (const QWidget* window : sample::shownWindows()) {
        checkFits(window);
        checkTexts(window);
        for (QWidget* widget : visibleWidgets(window)) {
            checkAccessibleName(widget);
            checkScrollContentIsTransparent(widget);
        }
    }
}

QString shownAs(const QString& text, Qt::TextFormat format)
{
    // Follows QLabel's choice: "<b>x</b>" reads "x" as rich or automatic text, but stays as
    // written as plain text.
    const bool isMarkup = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return isMarkup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

/// What a person reads, once Qt has taken markup and mnemonics out.
QStringList shownTexts(const QWidget* widget)
{
    QStringList texts{widget->windowTitle(), shownAs(widget->toolTip(), Qt::AutoText)};
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // QLabel takes "&" for a mnemonic only if it has a buddy; otherwise the character is shown
        // and must be kept.
        const bool hasMnemonic = label->buddy() && !qobject_cast<const OLLabel*>(label);
        texts << shownAs(hasMnemonic ? unescapeMnemonics(label->text()) : label->text(), label->textFormat());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        texts << unescapeMnemonics(button->text());
    }
    for (const QAction* action : widget->actions())
        texts << unescapeMnemonics(action->text());
    return texts;
}

void checkShownAsWritten(const QWidget* widget)
{
    for (const QString& text : shownTexts(widget)) {
        // Each piece after the first follows a mark's first character. A text without that
        // character yields no piece and passes.
        for (const QString& rest : text.split(hostileMark.front()).mid(1)) {
            // Compares at most the mark's length and stops at an ellipsis: "¤<h1>R&D…" leaves
            // "¤<h1>R&D" and passes. Had the tag been taken as markup, "R" would come where "<"
            // belongs, and the test fails. Case is ignored, so capitalised headings pass.
            const QString start = hostileMark.front() + rest.left(hostileMark.size() - 1).section(u'…', 0, 0);
            EXPECT_TRUE(hostileMark.startsWith(start, Qt::CaseInsensitive))
                << "Shown as " << qUtf8Printable(start) << ": " << describe(widget);
        }
    }
}

class SceneWalk : public UiTest {
public:
    explicit SceneWalk(sample::Scene scene)
        : m_scene(std::move(scene))
    {
        webEngine->finishesLoads = true;
    }

    void TestBody() override
    {
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            // Failures from the callback then name the appearance they came up in.
            SCOPED_TRACE(appearance == Appearance::Light ? "light" : "dark");
            // Scenes run on the real clock, and some show the desktop's own windows.
            Desktop::replace(std::make_shared<SystemDesktop>());
            Theme::setAppearanceOverride(appearance);
            sample::playScene(m_scene, checkShownWindows);
        }
    }

private:
    sample::Scene m_scene;
};

/// With OL_WALK_PICTURES set to a folder, it leaves a picture of each scene there.
class HostileSceneWalk : public UiTest {
public:
    explicit HostileSceneWalk(sample::Scene scene)
        : m_scene(std::move(scene))
    {
        webEngine->finishesLoads = true;
    }

    // The prefix is global and outlives the test, so it has to be cleared for the scenes that
    // follow.
    ~HostileSceneWalk() override { sample::setOutsideTextPrefix({}); }

    void TestBody() override
    {
        // The mark comes first, so that it survives shortening. After it come right-to-left text,
        // a word of 120 letters that can't wrap at a space, and 2000 characters of filler, which
        // makes the whole long enough for the cut to give exactly 2000.
        const QString words = hostileMark + rightToLeft + QString(120, u'W') + u" and so on"_s.repeated(200);
        sample::setOutsideTextPrefix(words.left(2000));
        Desktop::replace(std::make_shared<SystemDesktop>());
        sample::playScene(m_scene, [this] { check(); });
    }

private:
    void check() const
    {
        const QImage picture = sample::drawShownWindows();
        EXPECT_FALSE(picture.isNull()) << "The scene shows nothing";
        // Saved before the checks, so a failing scene leaves its picture too. The folder must
        // exist, and a scene "a/b" becomes "a-b.png" in it.
        if (const QString folder = qEnvironmentVariable("OL_WALK_PICTURES"); !folder.isEmpty())
            picture.save(folder + u'/' + QString(m_scene.name).replace(u'/', u'-') + u".png"_s);

        // checkTexts() is left out here, since the "%1" in the mark would count as an unfilled
        // placeholder.
        for (const QWidget* window : sample::shownWindows()) {
            checkFits(window);
            for (const QWidget* widget : visibleWidgets(window))
                checkShownAsWritten(widget);
        }
    }

    sample::Scene m_scene;
};

class RandomSceneWalk : public UiTest {
public:
    explicit RandomSceneWalk(sample::Scene scene)
        : m_scene(std::move(scene))
    {
        webEngine->finishesLoads = true;
    }

    void TestBody() override
    {
        // The scene opens afresh whenever the walk has closed its last window.
        unsigned seed = RandomWalk::seedOr(1);
        // Each round has its own seed, and the first round that fails ends the loop, so the values
        // printed last are those that repeat the failure.
        for (int left = RandomWalk::stepsOr(0); left > 0 && !HasFailure(); ++seed) {
            // Printed beforehand, for a walk that crashes.
            std::fprintf(stderr, "OL_WALK_SEED=%u OL_WALK_STEPS=%d\n", seed, left);
            // Made anew for each round, so that its message carries the seed and the steps left of
            // that round.
            Watchdog watchdog(
                QString(u"It repeats with: OL_WALK_SEED=%1 OL_WALK_STEPS=%2 --gtest_filter='RandomSceneWalk.%3'"_s)
                    .arg(seed)
                    .arg(left)
                    .arg(QLatin1StringView(testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .toStdString(),
                *desktop);
            // A round costs at least 10, so a scene that closes at once can't keep the loop going
            // for ever: with 100 left and 3 steps taken, 90 remain.
            left -= std::max(10, RandomWalk(*desktop, seed, watchdog).run(m_scene, left));
        }
    }

private:
    sample::Scene m_scene;
};

} // namespace

void registerSceneWalk()
{
    for (const sample::Scene& scene : sample::allScenes()) {
        // In a --gtest_filter a "-" begins the excluded patterns, so a name that contains one
        // couldn't be selected.
        const QString name = QString(scene.name).replace(u'-', u'_');
        // The factory keeps its own copy of the scene, and GoogleTest deletes the test object that
        // it returns.
        testing::RegisterTest("SceneWalk", qUtf8Printable(name), nullptr, nullptr, __FILE__, __LINE__,
                              [scene] { return new SceneWalk(scene); });
        testing::RegisterTest("HostileSceneWalk", qUtf8Printable(name), nullptr, nullptr, __FILE__, __LINE__,
                              [scene] { return new HostileSceneWalk(scene); });
        if (RandomWalk::stepsOr(0) > 0) {
            testing::RegisterTest("RandomSceneWalk", qUtf8Printable(name), nullptr, nullptr, __FILE__, __LINE__,
                                  [scene] { return new RandomSceneWalk(scene); });
        }
    }
}

} // namespace ol::test
