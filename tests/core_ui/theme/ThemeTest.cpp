/*
 * Checks that colours follow the desktop, an application-wide override, a window's own appearance
 * and a customer's colours, and that themed controls are measured and hit where they are drawn.
 * Colours are read back from the theme or from a widget's palette after each change. Tests start
 * with the override cleared, so the desktop's appearance decides until a test says otherwise.
 */
#include "core_ui/theme/Theme.h"

#include "foundation/Strings.h"
#include "tests/support/UiTest.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace ol {
namespace {

// The override is static and would outlast a test, so it is cleared both before and after.
class ThemeTest : public test::UiTest {
protected:
    ThemeTest() { Theme::setAppearanceOverride(std::nullopt); }
    ~ThemeTest() override { Theme::setAppearanceOverride(std::nullopt); }

    static void setDesktopAppearance(Appearance appearance)
    {
        Desktop::current().appearance.set(appearance);
        // Handles the events that the change has queued, so that colours read next are up to date.
        QCoreApplication::processEvents();
    }
};

// Reads the colour from the label's own palette, which shows whether the theme has reached the
// widget.
QColor textColorOf(const QLabel* label)
{
    return label->palette().color(label->foregroundRole());
}

TEST_F(ThemeTest, FollowsTheDesktopUnlessOverridden)
{
    setDesktopAppearance(Appearance::Dark);
    EXPECT_EQ(Theme::appearance().get(), Appearance::Dark);
    EXPECT_EQ(Theme::color(ColorRole::Window), QColor(0x15191E));

    Theme::setAppearanceOverride(Appearance::Light);
    setDesktopAppearance(Appearance::Dark);
    EXPECT_EQ(Theme::color(ColorRole::Window), QColor(0xF6F7F9));

    Theme::setAppearanceOverride(std::nullopt);
    EXPECT_EQ(Theme::appearance().get(), Appearance::Dark);
}

TEST_F(ThemeTest, ATextRoleFollowsTheApplicationAndEveryAncestor)
{
    const QColor light = Theme::color(ColorRole::Bad, Appearance::Light);
    const QColor dark = Theme::color(ColorRole::Bad, Appearance::Dark);
    QWidget window;
    auto* label = new QLabel;
    Theme::setTextRole(label, ColorRole::Bad);
    Theme::setAppearance(&window, Appearance::Dark);
    // The label joins the window only after its role and the window's appearance are set, and with
    // a plain widget in between, so it has to find the appearance through its ancestors at that
    // moment.
    label->setParent(new QWidget(&window));
    EXPECT_EQ(textColorOf(label), dark);

    Theme::setAppearance(&window, std::nullopt);
    EXPECT_EQ(textColorOf(label), light);

    setDesktopAppearance(Appearance::Dark);
    EXPECT_EQ(textColorOf(label), dark);

    Theme::setAppearance(&window, Appearance::Light);
    // The desktop switches both ways, so that a label which still followed it would end up dark.
    setDesktopAppearance(Appearance::Light);
    setDesktopAppearance(Appearance::Dark);
    EXPECT_EQ(textColorOf(label), light);
    EXPECT_EQ(Theme::color(ColorRole::Text, label), Theme::color(ColorRole::Text, Appearance::Light));
}

TEST_F(ThemeTest, ACustomersTextStaysReadableOnCards)
{
    // Two of the cases give only one colour, so the theme has to find a partner that can be read
    // against it.
    for (const CustomerColors& colors :
         {CustomerColors{.background = Qt::darkBlue, .text = Qt::white}, CustomerColors{.background = Qt::darkBlue},
          CustomerColors{.background = Qt::yellow, .text = Qt::black}, CustomerColors{.text = Qt::white}}) {
        QWidget window;
        Theme::setCustomerColors(&window, colors);
        // qGray gives a brightness from 0 to 255: white is 255 and Qt::darkBlue is 20, a
        // difference of 235.
        const auto grayOf = [&](ColorRole role) { return qGray(Theme::color(role, &window).rgb()); };
        EXPECT_GT(std::abs(grayOf(ColorRole::Text) - grayOf(ColorRole::Surface)), 128);
        EXPECT_GT(std::abs(grayOf(ColorRole::SecondaryText) - grayOf(ColorRole::Window)), 100);
    }
}

TEST_F(ThemeTest, AButtonIsMeasuredAgainWhenItsKindChanges)
{
    QPushButton button(u"Create account"_s);
    const QSize normal = button.sizeHint();
    EXPECT_EQ(normal.height(), Metric::ControlHeight);
    Theme::setShowsChevron(&button, true);
    EXPECT_GT(button.sizeHint().width(), normal.width());
    // The chevron is still switched on here, so the link has to be narrower than the normal button
    // in spite of it.
    Theme::setButtonKind(&button, ButtonKind::Link);
    EXPECT_LT(button.sizeHint().width(), normal.width());
}

TEST_F(ThemeTest, SpinBoxesAndScrollBarsAnswerWhereTheyAreDrawn)
{
    QSpinBox spinBox;
    spinBox.resize(100, 30);
    spinBox.setValue(5);
    // Both clicks are near the right edge of a box 30 high: y = 8 is in the upper half and steps
    // up, y = 22 is in the lower half and steps down.
    QTest::mouseClick(&spinBox, Qt::LeftButton, {}, {88, 8});
    EXPECT_EQ(spinBox.value(), 6);
    QTest::mouseClick(&spinBox, Qt::LeftButton, {}, {88, 22});
    EXPECT_EQ(spinBox.value(), 5);

    QScrollBar bar(Qt::Vertical);
    bar.resize(10, 200);
    // The largest possible range strains the conversion between values and pixels. The top pixel
    // must still belong to the slider, and a click at the far end must move by exactly one page.
    bar.setRange(0, std::numeric_limits<int>::max());
    QTest::mousePress(&bar, Qt::LeftButton, {}, {5, 1});
    EXPECT_TRUE(bar.isSliderDown());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, {5, 1});
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {5, 199});
    EXPECT_EQ(bar.value(), bar.pageStep());
}

} // namespace
} // namespace ol
