/*
 * Lays out a message box from a `MessageContent`. The constructor makes every part, even one
 * without content, and hides the empty ones at the end, so that the pointers can be used in any
 * case. `buttons` keeps the order of the captions, while `arrange` shows them in another.
 */
#include "ui_base/message_boxes/MessageWindow.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Layout.h"

namespace ol::ui {
namespace {

constexpr int usualWidth = 420;
constexpr int scrollHeight = 320;

/// A partner can send any amount of text, and the buttons have to stay on the screen.
bool needsScrolling(const MessageContent& content)
{
    // Title and text count together: 700 characters still fit and 701 scroll, as 14 line breaks
    // fit and 15 scroll.
    const QString all = content.title + content.text;
    return all.size() > 700 || all.count(u'\n') > 14;
}

/// The default button is last and the alternate one before it; any others stand apart, at the left.
QWidget* arrange(const QList<QPushButton*>& buttons)
{
    // Captions A, B, C, D appear as C, D, then the gap, then B, A. With a single button `value(1)`
    // is null, but `first()` needs at least one entry.
    QWidget* others = Row{};
    for (QPushButton* other : buttons.mid(2))
        append(others, other);
    return ButtonRow{others, stretch, buttons.value(1), buttons.first()};
}

} // namespace

MessageWindow::MessageWindow(const MessageContent& content)
    : image(imageView(content.icon.isNull() ? applicationIcon() : content.icon, Metric::DialogIcon))
    , accountImage(hidden(new OLAccountImageView(Metric::DialogIcon)))
    , titleLabel(wrapping(heading(content.title)))
    , textLabel(selectable(content.title.isEmpty() ? paragraph(content.text) : note(content.text)))
    , checkButton(checkBox(content.checkBoxTitle))
{
    // The list is empty only in the first round, so the first caption alone gets the accent.
    for (const QString& caption : content.buttons)
        buttons.append(buttons.isEmpty() ? accentButton(caption) : button(caption));

    QWidget* texts = Column{titleLabel, textLabel};
    if (needsScrolling(content))
        texts = named(Scroll(texts).height(scrollHeight).widget(),
                      content.title.isEmpty() ? content.text.left(80) : content.title);

    root =
        Page{
            Row{leading(image), leading(accountImage), grow(centered(Column{texts, checkButton}.gap(Gap::Medium)))}.gap(
                Gap::Large),
            arrange(buttons),
        }
            .gap(Gap::Window);

    titleLabel->setHidden(content.title.isEmpty());
    textLabel->setHidden(content.text.isEmpty());
    checkButton->setHidden(content.checkBoxTitle.isEmpty());
}

int MessageWindow::preferredWidth() const
{
    // Worked out anew on each call, because a countdown widens its button after the window is
    // built.
    return std::max(usualWidth, root->minimumSizeHint().width());
}

} // namespace ol::ui
