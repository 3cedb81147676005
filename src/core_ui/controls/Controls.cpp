/*
 * Builds the standard controls in one consistent style. Labels start from one plain label, take a
 * font from the theme and then pass through small functions that change and return them, so that
 * calls can be nested. Button titles go through one helper that limits their width and escapes
 * them, both at creation and when they are changed later. New widgets have no parent: whoever adds
 * one to a layout or another widget gives it its owner.
 */
#include "core_ui/controls/Controls.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/OLColoredView.h"
#include "core_ui/controls/OLLabel.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace ol::ui {
namespace {

// The least width of a combo box, counted in characters.
constexpr int ComboBoxCharacters = 12;
// A button never shrinks below its title, which may be a name from outside.
constexpr int WidestButtonTitle = 720;
// With the border, this starts a text area's text as far in as a line edit's.
constexpr int TextAreaMargin = 6;

// Elides first and escapes afterwards, so the title is measured as typed and the cut cannot split
// an escape. The width is measured in the application's default font, and a title of up to 720
// pixels stays whole.
QString buttonText(const QString& title)
{
    return escapeMnemonics(QFontMetrics(QFont()).elidedText(title, Qt::ElideRight, WidestButtonTitle));
}

QLabel* styledLabel(const QString& text, TypeStyle style)
{
    QLabel* result = label(text);
    result->setFont(Theme::font(style));
    return result;
}

QPushButton* pushButton(const QString& title, const QString& glyph, ButtonKind kind, ColorRole glyphRole)
{
    auto* result = new QPushButton(buttonText(title));
    // Return stays with the default button, wherever the focus has been.
    result->setAutoDefault(false);
    Theme::setButtonKind(result, kind);
    // Without a glyph the button gets no icon, and `glyphRole` plays no part.
    if (!glyph.isEmpty()) {
        result->setIcon(icon(glyph, glyphRole));
        result->setIconSize({Metric::SmallIcon, Metric::SmallIcon});
    }
    return result;
}

} // namespace

QLabel* label(const QString& text)
{
    return new OLLabel(text);
}

QLabel* caption(const QString& text)
{
    return tinted(styledLabel(text, TypeStyle::Caption), ColorRole::SecondaryText);
}

QLabel* smallCaption(const QString& text)
{
    return tinted(styledLabel(text, TypeStyle::Small), ColorRole::SecondaryText);
}

QLabel* strong(const QString& text)
{
    return styledLabel(text, TypeStyle::Strong);
}

QLabel* heading(const QString& text)
{
    return styledLabel(text, TypeStyle::Heading);
}

QLabel* title(const QString& text)
{
    return styledLabel(text, TypeStyle::Title);
}

QLabel* figure(const QString& text)
{
    return selectable(styledLabel(text, TypeStyle::Figure));
}

QLabel* paragraph(const QString& text)
{
    return wrapping(label(text));
}

QLabel* note(const QString& text)
{
    return wrapping(caption(text));
}

QLabel* errorText(const QString& text)
{
    return tinted(paragraph(text), ColorRole::Bad);
}

// The label takes the spare width of its row, which leaves fewer lines to wrap. The policy is set
// first because a fresh one lacks the height-for-width flag, which QLabel sets when it turns word
// wrap on.
QLabel* wrapping(QLabel* label)
{
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setWordWrap(true);
    return label;
}

QLabel* selectable(QLabel* label)
{
    // Replaces the label's interaction flags, so selection works with the mouse but not from the
    // keyboard.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setCursor(Qt::IBeamCursor);
    return label;
}

QLabel* tinted(QLabel* label, ColorRole role)
{
    // Passes on a role instead of a colour, which leaves the choice of colour to the theme.
    Theme::setTextRole(label, role);
    return label;
}

QLabel* centeredText(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* button(const QString& title, const QString& glyph)
{
    return pushButton(title, glyph, ButtonKind::Normal, ColorRole::SecondaryText);
}

QPushButton* accentButton(const QString& title, const QString& glyph)
{
    // The glyph takes the colour meant for text on the accent, unlike the secondary colour of a
    // normal button.
    return pushButton(title, glyph, ButtonKind::Accent, ColorRole::TextOnAccent);
}

QPushButton* destructiveButton(const QString& title, const QString& glyph)
{
    return pushButton(title, glyph, ButtonKind::Destructive, ColorRole::Bad);
}

QPushButton* flatButton(const QString& title, const QString& glyph)
{
    return pushButton(title, glyph, ButtonKind::Flat, ColorRole::SecondaryText);
}

QPushButton* linkButton(const QString& title)
{
    QPushButton* result = pushButton(title, {}, ButtonKind::Link, ColorRole::Accent);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

QToolButton* iconButton(const QString& glyph, const QString& name)
{
    auto* result = new QToolButton;
    result->setIcon(icon(glyph));
    result->setIconSize({Metric::Icon, Metric::Icon});
    result->setAutoRaise(true);
    // A new tool button shows only its icon, so setTitle() also makes the name its tooltip and
    // accessible name.
    setTitle(result, name);
    return result;
}

QCheckBox* checkBox(const QString& title)
{
    return new QCheckBox(buttonText(title));
}

QRadioButton* radioButton(const QString& title)
{
    return new QRadioButton(buttonText(title));
}

void setTitle(QAbstractButton* button, const QString& title)
{
    button->setText(buttonText(title));
    // Null for push buttons, check boxes and radio buttons, which get just the new text. An
    // icon-only tool button doesn't show its text, so tooltip and accessible name carry the title,
    // neither shortened nor escaped for mnemonics.
    const auto* toolButton = qobject_cast<QToolButton*>(button);
    if (toolButton && toolButton->toolButtonStyle() == Qt::ToolButtonIconOnly)
        named(withToolTip(button, title), title);
}

QLineEdit* textField(const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    // The placeholder doubles as the accessible name. Password and search fields get theirs here
    // too, as they are built on this one.
    return named(field, placeholder);
}

QLineEdit* passwordField(const QString& placeholder)
{
    QLineEdit* field = textField(placeholder);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QLineEdit* searchField(const QString& placeholder)
{
    QLineEdit* field = textField(placeholder);
    field->addAction(icon(u"search"_s), QLineEdit::LeadingPosition);
    // The clear button shows only while there is text to clear.
    field->setClearButtonEnabled(true);
    return field;
}

QPlainTextEdit* textArea(const QString& placeholder)
{
    auto* area = new QPlainTextEdit;
    // The margin belongs to the document, so replacing the document would lose it.
    area->document()->setDocumentMargin(TextAreaMargin);
    area->setPlaceholderText(placeholder);
    area->setTabChangesFocus(true);
    return named(area, placeholder);
}

QComboBox* comboBox(const QStringList& items)
{
    auto* box = new QComboBox;
    // Its width does not follow the items, which may be long names and may arrive late.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Has its effect through the policy above, which sizes the box by this count. The Expanding
    // policy below then lets it grow into free room.
    box->setMinimumContentsLength(ComboBoxCharacters);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt selects the first item added to an empty box. With an empty list nothing is selected, and
    // the index stays -1.
    box->addItems(items);
    return box;
}

QComboBox* editableComboBox(const QString& placeholder)
{
    QComboBox* box = comboBox();
    // Must come first: until the box is editable it has no line edit, and lineEdit() would return
    // null below.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable box a completer over its own items, which would fill in text while the
    // user types.
    box->setCompleter(nullptr);
    box->lineEdit()->setPlaceholderText(placeholder);
    return named(box, placeholder);
}

QSpinBox* numberField(int minimum, int maximum)
{
    auto* field = new QSpinBox;
    // Both ends are allowed values. A new field holds 0, which moves to the nearest end if it lies
    // outside: a range of 5 to 10 starts at 5, one of -5 to 5 at 0.
    field->setRange(minimum, maximum);
    return field;
}

QDateEdit* dateField()
{
    // Today's date as of creation; it does not move on if the field stays open past midnight.
    auto* field = new QDateEdit(QDate::currentDate());
    field->setCalendarPopup(true);
    return field;
}

QSlider* slider(int minimum, int maximum)
{
    auto* result = new QSlider(Qt::Horizontal);
    // As with a number field, the starting value of 0 is moved into the range.
    result->setRange(minimum, maximum);
    return result;
}

OLImageView* imageView(int size)
{
    auto* view = new OLImageView;
    view->setFixedSize(size, size);
    return view;
}

OLImageView* imageView(const QIcon& icon, int size)
{
    OLImageView* view = imageView(size);
    view->setIcon(icon);
    return view;
}

OLImageView* imageView(const QIcon& icon)
{
    auto* view = new OLImageView;
    // Fixed in both directions, so a layout keeps the view at its size hint and neither stretches
    // nor squeezes it.
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->setIcon(icon);
    return view;
}

OLImageView* glyphView(const QString& glyph, int size, ColorRole role)
{
    return imageView(icon(glyph, role), size);
}

QProgressBar* progressBar()
{
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    // A new QProgressBar is in its reset state, with a value of -1. This makes it start at a real
    // 0 in Qt's default range of 0 to 100.
    bar->setValue(0);
    return bar;
}

OLSpinner* spinner(int diameter)
{
    return new OLSpinner(diameter);
}

OLBadge* badge(const QString& text)
{
    return new OLBadge(text);
}

QWidget* separator()
{
    // One pixel high, while the width is left to the layout.
    return withHeight(new OLColoredView(ColorRole::Border), 1);
}

OLEmptyStateView* emptyState(const QString& glyph, const QString& heading, const QString& text,
                             std::initializer_list<QWidget*> buttons)
{
    auto* view = new OLEmptyStateView;
    view->setIcon(icon(glyph, ColorRole::Accent));
    view->setHeading(heading);
    view->setText(text);
    // Added in the order in which the caller lists them.
    for (QWidget* button : buttons)
        view->addButton(button);
    return view;
}

} // namespace ol::ui
