/*
 * Builds two scenes for the sample host: a page that sets the ready-made controls side by side in
 * cards, and a window that nests the layout containers. Each card function returns a finished
 * widget tree, and showControls arranges these trees in a grid of three columns. The trees are
 * written as nested braces, which is why small helpers configure a control and hand it back in one
 * expression. No state is shared between scenes; each one receives a Stage, builds its widgets and
 * passes the result to Stage::show.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/controls/OLFlatButton.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "sample_host/support/Scene.h"

#include <QPainter>

namespace ol::sample {
namespace {

using namespace ui;

// Calls one setter and returns the widget, so a configured control can stand inside a braced
// layout. Base is deduced apart from Widget because a setter often belongs to a base class:
// &QCheckBox::setChecked is a QAbstractButton member, yet the result is still a QCheckBox pointer.
// std::decay_t keeps the third argument out of deduction, so the setter alone fixes Value and the
// argument may be anything that converts to it. The setter has to return void and take one
// parameter.
template <class Widget, class Value, class Base>
Widget* with(Widget* widget, void (Base::*setter)(Value), const std::decay_t<Value>& value)
{
    (widget->*setter)(value);
    return widget;
}

QWidget* person(int diameter, const AccountImage& account)
{
    return with(new OLAccountImageView(diameter), &OLAccountImageView::setAccount, account);
}

QImage portrait()
{
    // A new QImage holds uninitialised pixels, so the fill has to come before the painter draws
    // anything.
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(Theme::color(ColorRole::Warning, Appearance::Dark));
    QPainter painter(&image);
    // The inset of 10 on each side leaves the glyph 100 by 140 of the 120 by 160 picture.
    icon(u"face"_s, Theme::color(ColorRole::Canvas)).paint(&painter, image.rect().adjusted(10, 10, -10, -10));
    return image;
}

QWidget* textCard()
{
    return Card{
        title(u"Text"_s),
        heading(u"This computer"_s),
        note(u"A note wraps over as many lines as it needs, and shows <b>tags</b> & ampersands as typed."_s),
        Row{caption(u"Identifier"_s), stretch, figure(u"482 915 307"_s)},
        label(u"A long name elides: Workstation in the second-floor meeting room"_s),
        errorText(u"The password is not correct."_s),
        separator(),
        Details{{u"Location"_s, label(u"Second floor, room 214"_s)}, {u"Asset tag"_s, strong(u"FO-0042"_s)}},
    };
}

QWidget* fieldsCard()
{
    // The form takes rows in several shapes: a bare widget, a pair of label and widget, and a Grid
    // that holds two columns of such pairs. The port field is built with its bounds before with()
    // sets 9 on it; QSpinBox fits a value to the range in force at that moment.
    return Card{
        title(u"Fields"_s),
        Form{
            searchField(L10nGlobal::IDS_SEARCH),
            {L10nGlobal::IDS_EMAIL, with(textField(), &QLineEdit::setText, u"mara@example.com"_s)},
            {L10nGlobal::IDS_PASSWORD, with(passwordField(), &QLineEdit::setText, u"k7m2qx94"_s)},
            Grid(2, {{u"Quality"_s, comboBox({u"Automatic"_s, u"Best speed"_s})},
                     {u"Partner"_s, editableComboBox(u"Identifier"_s)},
                     {u"Day"_s, dateField()},
                     {u"Port"_s, with(numberField(1, 65535), &QSpinBox::setValue, 9)}}),
            {u"Volume"_s, with(slider(), &QSlider::setValue, 60)},
            grow({u"Notes & remarks"_s, textArea(u"Anything worth remembering"_s)}),
        },
    };
}

QWidget* buttonsCard()
{
    return Card{
        title(u"Buttons"_s),
        Row{accentButton(u"Connect"_s), button(u"Add partner"_s, u"person_add"_s), destructiveButton(u"Leave"_s)},
        Row{with(button(u"Disabled"_s), &QWidget::setEnabled, false), flatButton(u"Flat"_s),
            with(new OLFlatButton(u"Send"_s), &OLFlatButton::setColor, ColorRole::Warning),
            iconButton(u"refresh"_s, u"Refresh"_s)},
        Row{with(checkBox(u"Stay signed in"_s), &QCheckBox::setChecked, true), stretch,
            linkButton(u"Forgot password?"_s)},
        with(radioButton(u"Remote control"_s), &QRadioButton::setChecked, true),
        radioButton(u"File transfer"_s),
    };
}

QWidget* statusCard()
{
    // The five account images differ in the fields they set: an indicator, a picture, a hollow
    // indicator with its own colour, nothing at all, and an indicator at the smallest diameter.
    // The bar's 62 goes with the caption under it: 1.5 of 2.4 MB is 62.5 percent, cut to a whole
    // number.
    return Card{
        title(u"Status"_s),
        Row{person(48, {.name = u"Tomas Lind"_s, .hasIndicator = true}),
            person(48, {.name = u"Ines Duarte"_s, .image = portrait()}),
            person(32, {.name = u"Mara Okafor"_s,
                        .hasIndicator = true,
                        .indicatorColor = ColorRole::TertiaryText,
                        .indicatorHollow = true}),
            person(32, {}), person(18, {.name = u"Wen Zhao"_s, .hasIndicator = true}), stretch, badge(u"3"_s),
            badge(u"New"_s)},
        Row{new OLColoredCircleView(ColorRole::Good), caption(u"Online"_s), space(Gap::Small),
            with(new OLColoredCircleView(ColorRole::TertiaryText), &OLColoredCircleView::setHollow, true),
            caption(u"Offline"_s), stretch, spinner(), caption(u"Connecting"_s)},
        with(progressBar(), &QProgressBar::setValue, 62),
        smallCaption(u"1.5 MB of 2.4 MB"_s),
    };
}

QWidget* tabsCard()
{
    // Each page is given as key, content and title. The second page passes emptyState neither an
    // explanation nor buttons, so the short form is on show too.
    auto* tabs = new OLTabView{
        {u"empty"_s,
         emptyState(u"devices"_s, u"Your computers, in one list"_s,
                    u"Sign in to see who is online and connect with one click."_s,
                    {button(u"Create account"_s), accentButton(u"Sign in"_s)}),
         u"Computers"_s},
        {u"contacts"_s, emptyState(u"group"_s, u"No contacts yet"_s), u"Contacts"_s},
    };
    tabs->setShowsTabs(true);
    return Card{tabs};
}

void showControls(Stage& stage)
{
    stage.show(Page{Grid(3,
                         {Column{textCard(), grow(buttonsCard())}.gap(Gap::Large), fieldsCard(),
                          Column{statusCard(), grow(tabsCard())}.gap(Gap::Large)},
                         Gap::Large)},
               {1240, 680});
}

void showLayouts(Stage& stage)
{
    QWidget* list = Column{}.margins(Gap::Medium);
    // The column already exists as a widget, so the rows are appended to it one by one. Thirty
    // rows in a window 480 high would leave 16 for each at best, which gives Scroll something to
    // scroll.
    for (int number = 1; number <= 30; ++number)
        append(list, Row{glyphView(u"desktop_windows"_s), label(u"Workstation %1"_s.arg(number))});

    QWidget* overlay = Row{spinner(), tinted(label(u"Reconnecting"_s), ColorRole::TextOnCanvas)}
                           .margins(Gap::Medium, Gap::Small)
                           .background(ColorRole::Overlay)
                           .radius(Metric::CardRadius);
    // The dark appearance is asked for on the overlay alone; the picture behind it and the rest of
    // the window are not touched.
    Theme::setAppearance(overlay, Appearance::Dark);
    QWidget* picture =
        Stack{new OLColoredView(ColorRole::Selection), pinned(overlay, Qt::AlignHCenter | Qt::AlignTop, Gap::Large)};

    // The two split sizes add up to the window width, 220 + 540 = 760, so change them together.
    stage.show(
        Column{
            TopBar{heading(u"Front office"_s), stretch, iconButton(u"settings"_s, u"Preferences"_s)},
            Split{Scroll(list), grow(Page{grow(picture), ButtonRow{linkButton(u"Learn more"_s), stretch,
                                                                   button(u"Cancel"_s), accentButton(u"Connect"_s)}})}
                .sizes({220, 540}),
            BottomBar{new OLColoredCircleView(ColorRole::Good), caption(u"Online and reachable"_s)},
        }
            .gap(Gap::None),
        {760, 480});
}

// This object is built during static initialisation, so it lists functions rather than finished
// widgets: a QWidget can't be created before the QApplication exists.
const Scenes scenes{{u"core_ui/controls"_s, showControls}, {u"core_ui/layouts"_s, showLayouts}};

} // namespace
} // namespace ol::sample
