/*
 * Fills stock Qt widgets with sample content to show how the theme renders them: a page of
 * widgets, an open menu, one panel in four colourings, and a catalogue of pictures. Small helpers
 * create or adjust a widget and return it, so they nest inside the braced lists that row and
 * column accept. Ownership runs upwards, as each box becomes the parent of what it lays out, until
 * the outermost widget goes to the Stage. Colours, fonts and button kinds are requested from Theme
 * by role instead of being set on the widgets directly.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/assets/Catalogue.h"
#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"
#include "sample_host/support/Scene.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace ol::sample {
namespace {

// These scenes use Qt's widgets as they come, to show what the style alone makes of them.

QWidget* box(QBoxLayout::Direction direction, std::initializer_list<QWidget*> widgets, int margin = Gap::None)
{
    auto* box = new QWidget;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The layout is already installed on the box, so adding a widget also makes the box its
    // parent, and the box deletes it later.
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The trailing stretch takes up spare room, so widgets that don't want to grow stay packed at
    // the left or the top.
    layout->addStretch();
    return box;
}

QWidget* row(std::initializer_list<QWidget*> widgets, int margin = Gap::None)
{
    return box(QBoxLayout::LeftToRight, widgets, margin);
}

QWidget* column(std::initializer_list<QWidget*> widgets, int margin = Gap::None)
{
    return box(QBoxLayout::TopToBottom, widgets, margin);
}

// Gives an accessible name to controls that carry no label of their own. As a template it returns
// the concrete type, so callers can go on to calls such as setEchoMode without a cast.
template <typename Widget>
Widget* named(const QString& name, Widget* widget)
{
    widget->setAccessibleName(name);
    return widget;
}

// Returns a plain QWidget, so it has to be the outermost helper: disabled(checked(box)) compiles,
// the reverse does not.
QWidget* disabled(QWidget* widget)
{
    widget->setEnabled(false);
    return widget;
}

QWidget* checked(QAbstractButton* button)
{
    // QAbstractButton ignores setChecked while it is not checkable. Check boxes and radio buttons
    // are checkable from the start, but a tool button is not.
    button->setCheckable(true);
    button->setChecked(true);
    return button;
}

QLabel* label(const QString& text, TypeStyle style, ColorRole role = ColorRole::Text)
{
    auto* label = new QLabel(text);
    label->setFont(Theme::font(style));
    Theme::setTextRole(label, role);
    return label;
}

QPushButton* button(const QString& title, ButtonKind kind, const QString& glyph = {})
{
    auto* button = new QPushButton(icon(glyph), title);
    Theme::setButtonKind(button, kind);
    return button;
}

QToolButton* tool(const QString& glyph, const QString& name)
{
    // The button shows an icon and no text, so the name serves both screen readers and the
    // tooltip.
    auto* button = named(name, new QToolButton);
    button->setIcon(icon(glyph));
    button->setToolTip(name);
    return button;
}

// The parent has to be passed in because setMenu on a push button or tool button does not take
// ownership of the menu. Keep the order of the entries in step with showMenu, which picks one by
// its index.
QMenu* viewMenu(QWidget* parent)
{
    auto* menu = new QMenu(u"View"_s, parent);
    QAction* fit = menu->addAction(u"Fit to window"_s);
    fit->setCheckable(true);
    fit->setChecked(true);
    menu->addAction(u"Actual size"_s, QKeySequence(Qt::CTRL | Qt::Key_0));
    menu->addSeparator();
    menu->addMenu(u"Quality"_s)->addAction(u"Automatic"_s);
    menu->addMenu(u"Monitors"_s)->addAction(u"Monitor 1"_s);
    menu->addSection(u"Remote computer"_s);
    menu->addAction(u"Show remote cursor"_s)->setEnabled(false);
    menu->addAction(u"Refresh"_s, QKeySequence(Qt::Key_F5));
    return menu;
}

QWidget* buttons()
{
    auto* pullDown = button(u"Connect"_s, ButtonKind::Normal);
    pullDown->setMenu(viewMenu(pullDown));
    auto* view = tool(u"visibility"_s, u"View"_s);
    // This button shows a chevron although it has no menu attached, unlike the split button below.
    Theme::setShowsChevron(view, true);
    auto* split = tool(u"bolt"_s, u"Actions"_s);
    split->setMenu(viewMenu(split));
    // MenuButtonPopup divides the button in two: the main part triggers the button itself, and
    // only the arrow opens the menu.
    split->setPopupMode(QToolButton::MenuButtonPopup);
    Theme::setButtonKind(split, ButtonKind::Normal);
    auto* mixed = new QCheckBox(u"Some"_s);
    // Setting the partial state also makes the box tristate, so no separate setTristate call is
    // needed.
    mixed->setCheckState(Qt::PartiallyChecked);

    return column({
        row({button(u"Send"_s, ButtonKind::Accent, u"send"_s),
             button(u"Add partner"_s, ButtonKind::Normal, u"person_add"_s), pullDown,
             button(u"Leave"_s, ButtonKind::Destructive)}),
        row({disabled(button(u"Send"_s, ButtonKind::Accent, u"send"_s)),
             disabled(button(u"Receive"_s, ButtonKind::Normal, u"arrow_back"_s)),
             button(u"Not now"_s, ButtonKind::Flat), button(u"Forgot password?"_s, ButtonKind::Link)}),
        row({tool(u"refresh"_s, u"Refresh"_s), checked(tool(u"mic"_s, u"Microphone"_s)),
             disabled(tool(u"delete"_s, u"Delete"_s)), view, split}),
        row({checked(new QCheckBox(u"Stay signed in"_s)), new QCheckBox(u"Remember"_s), mixed,
             disabled(checked(new QCheckBox(u"Locked"_s)))}),
        row({checked(new QRadioButton(u"Remote control"_s)), new QRadioButton(u"File transfer"_s),
             disabled(new QRadioButton(u"Meeting"_s))}),
    });
}

QWidget* fields()
{
    auto* search = named(u"Search"_s, new QLineEdit);
    search->setPlaceholderText(u"Search"_s);
    search->addAction(icon(u"search"_s), QLineEdit::LeadingPosition);
    auto* password = named(u"Password"_s, new QLineEdit(u"k7m2qx94"_s));
    password->setEchoMode(QLineEdit::Password);
    password->setClearButtonEnabled(true);
    auto* partner = named(u"Partner"_s, new QComboBox);
    partner->setEditable(true);
    partner->addItems({u"731 204 668"_s, u"482 915 307"_s});
    auto* quality = named(u"Quality"_s, new QComboBox);
    quality->addItems({u"Automatic"_s, u"Best picture"_s, u"Best speed"_s});
    auto* notes = named(u"Notes"_s, new QPlainTextEdit(u"Second floor, room 214.\nAsk at the desk for the key."_s));
    notes->setFixedHeight(2 * Metric::ControlHeight);
    auto* volume = named(u"Volume"_s, new QSlider(Qt::Horizontal));
    volume->setValue(40);

    // Makes the three kinds of bar used below: 5 of 8 is partly filled, 1 of 1 is complete, and 0
    // of 0 has equal bounds, which QProgressBar shows as a busy indicator without a known end.
    const auto progress = [](int value, int maximum) {
        auto* bar = new QProgressBar;
        bar->setTextVisible(false);
        bar->setMaximum(maximum);
        bar->setValue(value);
        return bar;
    };
    QProgressBar* finished = progress(1, 1);
    Theme::setTextRole(finished, ColorRole::Good);

    return column(
        {row({search, password, disabled(named(u"Group"_s, new QLineEdit(u"Servers"_s)))}),
         row({partner, quality, named(u"Days"_s, new QSpinBox), named(u"Date"_s, new QDateEdit(QDate(2026, 3, 14)))}),
         notes, volume, progress(5, 8), finished, progress(0, 0)});
}

QWidget* lists()
{
    auto* tree = named(u"Computers"_s, new QTreeWidget);
    tree->setHeaderLabels({u"Name"_s, u"Identifier"_s});
    tree->header()->resizeSection(0, 200);
    for (const QString& name : {u"Front office"_s, u"Servers"_s, u"Warehouse"_s}) {
        auto* group = new QTreeWidgetItem(tree, {name});
        group->setFont(0, Theme::font(TypeStyle::Strong));
        for (int i = 1; i <= 8; ++i) {
            // The counter completes both texts: i = 4 gives "Workstation 4" and "731 204 664".
            auto* item = new QTreeWidgetItem(group, {u"Workstation %1"_s.arg(i), u"731 204 66%1"_s.arg(i)});
            // The remainder is zero for 3 and 6, so these two computers in each group are offline
            // and the other six online.
            item->setIcon(0, icon(i % 3 ? u"items/computers/online"_s : u"items/computers/offline"_s));
        }
        group->setExpanded(name != u"Servers");
    }
    // Turning sorting on sorts by whatever column and order the header holds, so ascending order
    // by name is set first.
    tree->sortByColumn(0, Qt::AscendingOrder);
    tree->setSortingEnabled(true);
    // Picked after sorting, because positions refer to the sorted tree: the first group is "Front
    // office", and its child 1 is "Workstation 2".
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));

    auto* tabs = named(u"Lists"_s, new QTabWidget);
    // The tab bar is a widget of its own inside the tab widget and does not take over its
    // accessible name.
    tabs->tabBar()->setAccessibleName(u"Lists"_s);
    tabs->addTab(column({tree}, Gap::Small), u"Computers"_s);
    tabs->addTab(new QWidget, u"Contacts"_s);
    tabs->addTab(new QWidget, u"Service cases"_s);
    tabs->setMinimumWidth(380);
    tree->setMinimumHeight(330);
    return tabs;
}

void showWidgets(Stage& stage)
{
    stage.show(row({column({buttons(), fields()}), lists()}, Gap::Window));
}

void showMenu(Stage& stage)
{
    auto* bar = new QMenuBar;
    bar->addMenu(u"Connection"_s);
    QMenu* menu = viewMenu(bar);
    bar->addMenu(menu);
    bar->addMenu(u"Help"_s);
    stage.show(column({bar}), {420, 300});
    stage.settle();
    // Activating the entry opens its menu, which is placed by the entry's position, so the bar has
    // to be shown and settled beforehand.
    bar->setActiveAction(menu->menuAction());
    // Index 1 is "Actual size", the entry after "Fit to window"; it is highlighted as if the
    // pointer were on it.
    menu->setActiveAction(menu->actions().at(1));
}

// Builds the same panel on every call and names its colours by role only. The caller can therefore
// set an appearance or customer colours on the finished panel, and differences between panels come
// from the theme, not from the content.
QWidget* specimen(const QString& title)
{
    QWidget* panel = column({label(title, TypeStyle::Title), label(u"This computer"_s, TypeStyle::Heading),
                             label(u"Identifier"_s, TypeStyle::Caption, ColorRole::SecondaryText),
                             label(u"482 915 307"_s, TypeStyle::Figure),
                             row({label(u"Online"_s, TypeStyle::Strong, ColorRole::Good),
                                  label(u"Busy"_s, TypeStyle::Strong, ColorRole::Warning),
                                  label(u"Failed"_s, TypeStyle::Strong, ColorRole::Bad),
                                  label(u"Offline"_s, TypeStyle::Small, ColorRole::TertiaryText)}),
                             named(u"Name"_s, new QLineEdit(u"Mara Okafor"_s)),
                             row({button(u"Join"_s, ButtonKind::Accent), button(u"Cancel"_s, ButtonKind::Normal),
                                  tool(u"settings"_s, u"Preferences"_s)})},
                            Gap::Window);
    Theme::setBackgroundRole(panel, ColorRole::Window);
    return panel;
}

void showAppearances(Stage& stage)
{
    QWidget* light = specimen(u"Light"_s);
    QWidget* dark = specimen(u"Dark"_s);
    QWidget* deep = specimen(u"Customer"_s);
    QWidget* pale = specimen(u"Customer"_s);
    Theme::setAppearance(light, Appearance::Light);
    Theme::setAppearance(dark, Appearance::Dark);
    // The two customer panels fill in different fields: this one sets background and text, the
    // next background and accent, and the field left out keeps its default. The six-digit values
    // are opaque, as QColor ignores alpha when built from a plain RGB number.
    Theme::setCustomerColors(deep, CustomerColors{.background = QColor(0x1F3A68), .text = Qt::white});
    Theme::setCustomerColors(pale, CustomerColors{.background = QColor(0xFBEFD9), .accent = QColor(0x9A3412)});
    stage.show(row({light, dark, deep, pale}, Gap::Small));
}

void showCatalogue(Stage& stage)
{
    auto* list = named(u"Pictures"_s, new QListWidget);
    list->setViewMode(QListView::IconMode);
    // Items in icon mode can be dragged about by default; Static keeps them on the grid, and
    // Adjust lays them out again when the list is resized.
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize({140, Metric::LargeIcon});
    list->setGridSize({230, 72});
    for (const QString& name : Catalogue::shared().entries.keys()) {
        // A catalogue name for which hasIcon fails is left out, so the list has no entries without
        // a picture.
        if (hasIcon(name))
            list->addItem(new QListWidgetItem(icon(name), name));
    }
    list->sortItems();
    stage.show(list, {1180, 520});
}

const Scenes scenes{
    {u"core_ui/theme/widgets"_s, showWidgets},
    {u"core_ui/theme/menu"_s, showMenu},
    {u"core_ui/theme/appearances"_s, showAppearances},
    {u"core_ui/assets/catalogue"_s, showCatalogue},
};

} // namespace
} // namespace ol::sample
