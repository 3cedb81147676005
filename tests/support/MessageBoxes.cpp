/*
 * Reads and answers message boxes, including those whose modal loop blocks the test. A box is
 * recognised by its window's controller and copied into a snapshot that keeps a pointer to the
 * live window. The two watchers poll with zero timers, which also fire inside a modal loop: one
 * waits for a new box and answers it, the other fails the test on any new box. Both ignore boxes
 * that were open when they were made.
 */
#include "tests/support/MessageBoxes.h"

#include "core_ui/controls/PlainText.h"
#include "core_ui/windows/Application.h"
#include "ui_base/message_boxes/MessageWindowController.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ol::test {
namespace {

// Watchers not yet served, in the order they were made. Only the first may take a box, so each box
// goes to one watcher.
QList<NextBox*> waiting;

const ui::MessageWindow* viewOf(const OLWindow* window)
{
    if (!window || !window->isVisible())
        return nullptr;
    const auto controller = std::dynamic_pointer_cast<MessageWindowController>(window->windowController());
    return controller ? &controller->view() : nullptr;
}

} // namespace

bool ShownBox::isOpen() const
{
    return viewOf(window) != nullptr;
}

QCheckBox* ShownBox::checkBox() const
{
    const auto* view = viewOf(window);
    return view && view->checkButton->isVisible() ? view->checkButton : nullptr;
}

void ShownBox::press(const QString& buttonTitle) const
{
    const auto* view = viewOf(window);
    ASSERT_TRUE(view) << "The box is not open";
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        // "Delete" also matches "Delete (5)". The index fits the view's buttons because the
        // snapshot lists them in the same order.
        if (buttons[index] == buttonTitle || buttons[index].startsWith(buttonTitle + u" ("_s)) {
            QTest::mouseClick(view->buttons[index], Qt::LeftButton);
            return;
        }
    }
    // Closed before failing, so that a modal loop waiting on this box ends.
    window->close();
    FAIL() << "No button \"" << qPrintable(buttonTitle) << "\" among " << qPrintable(buttons.join(u", "_s));
}

void ShownBox::pressDefault() const
{
    press(buttons.value(0));
}

void ShownBox::pressEscape() const
{
    ASSERT_TRUE(isOpen()) << "The box is not open";
    QTest::keyClick(window.data(), Qt::Key_Escape);
}

QList<ShownBox> shownBoxes()
{
    QList<ShownBox> boxes;
    for (OLWindow* window : Application::windows()) {
        if (auto box = shownBoxIn(window))
            boxes.append(std::move(*box));
    }
    return boxes;
}

std::optional<ShownBox> shownBoxIn(OLWindow* window)
{
    const auto* view = viewOf(window);
    if (!view)
        return std::nullopt;
    ShownBox box{.title = view->titleLabel->text(),
                 .message = view->textLabel->text(),
                 .sheetParent = window->sheetParent(),
                 .isModal = window->isModal(),
                 .window = window};
    for (const QPushButton* button : view->buttons)
        box.buttons.append(unescapeMnemonics(button->text()));
    return box;
}

ShownBox shownBox()
{
    const QList<ShownBox> boxes = shownBoxes();
    EXPECT_FALSE(boxes.isEmpty()) << "No message box is open";
    // With no box the index is -1, for which value() gives an empty snapshot, so the test goes on
    // after the failure.
    return boxes.value(boxes.size() - 1);
}

NextBox::NextBox()
    : NextBox(&ShownBox::pressDefault)
{
}

NextBox::NextBox(const QString& buttonTitle)
    : NextBox([buttonTitle](const ShownBox& box) { box.press(buttonTitle); })
{
}

NextBox::NextBox(std::function<void(const ShownBox&)> answer)
    : m_answer(std::move(answer))
    , m_earlier(shownBoxes())
{
    waiting.append(this);
    m_timer.callOnTimeout([this] { look(); });
    m_timer.start(0);
}

NextBox::~NextBox()
{
    // Serving a box removes the watcher from the list, so finding it here means that none came.
    EXPECT_FALSE(waiting.removeOne(this)) << "The expected message box never opened";
}

void NextBox::look()
{
    const QList<ShownBox> boxes = shownBoxes();
    if (waiting.first() != this || boxes.isEmpty())
        return;
    const auto isNewest = [&](const ShownBox& box) { return box.window == boxes.last().window; };
    if (std::any_of(m_earlier.cbegin(), m_earlier.cend(), isNewest))
        return;

    // Stopped and taken off the list before answering, because the answer may open another box and
    // run its loop, where the next watcher must already be first.
    m_timer.stop();
    waiting.removeFirst();
    // Copies the snapshot into this object, so the test can still read title and message after the
    // box has closed.
    static_cast<ShownBox&>(*this) = boxes.last();
    m_answer(*this);
    // Closing a box that the answer left open frees the call that is blocked on it.
    if (isOpen()) {
        ADD_FAILURE() << "The message box was left open";
        window->close();
    }
}

NoBox::NoBox(std::string context)
    : m_context(std::move(context))
    , m_earlier(shownBoxes())
{
    m_timer.callOnTimeout([this] { look(); });
    m_timer.start(0);
}

void NoBox::look()
{
    for (const ShownBox& box : shownBoxes()) {
        const auto isBox = [&](const ShownBox& earlier) { return earlier.window == box.window; };
        if (std::any_of(m_earlier.cbegin(), m_earlier.cend(), isBox))
            continue;
        ADD_FAILURE() << "A message box opened: \"" << qPrintable(box.title) << "\" " << m_context;
        box.window->close();
    }
}

} // namespace ol::test
