#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QPushButton;

namespace ol {
class OLWindow;
}

namespace ol::test {

/// A message box or an alert as the user saw it at one moment. Pressing acts on the real window.
struct ShownBox {
    QString title;
    QString message;
    /// The default button first, then the others in the order of their answers.
    QStringList buttons;
    /// Null for a box that stands on its own.
    QPointer<OLWindow> sheetParent;
    bool isModal = false;
    QPointer<OLWindow> window;

    bool isOpen() const;
    /// Null if the box has none.
    QCheckBox* checkBox() const;

    /// A countdown after the title is ignored. Fails the test and closes the box if there is no such button.
    void press(const QString& buttonTitle) const;
    void pressDefault() const;
    void pressEscape() const;
};

/// The boxes and alerts on screen, oldest first.
QList<ShownBox> shownBoxes();

/// The box or alert that `window` shows, if it is one and on screen.
std::optional<ShownBox> shownBoxIn(OLWindow* window);

/// The newest of them. Fails the test if there is none.
ShownBox shownBox();

/// Answers a box that blocks. Make it before the call that opens the box; several are served in order.
///
///     NextBox question(u"Yes"_s);
///     click(deleteButton);
///     EXPECT_EQ(question.title, ...);
///
/// Fails the test if no box came, or if the box was left open.
class NextBox : public ShownBox {
public:
    /// Presses the default button.
    NextBox();
    explicit NextBox(const QString& buttonTitle);
    explicit NextBox(std::function<void(const ShownBox&)> answer);
    ~NextBox();
    Q_DISABLE_COPY_MOVE(NextBox)

private:
    void look();

    std::function<void(const ShownBox&)> m_answer;
    QList<ShownBox> m_earlier;
    QTimer m_timer;
};

/// Fails the test, and closes the box, if a message box or an alert opens while it lives: after the program has gone,
/// say, when nothing is left that a box could be about. It looks also inside the box's modal loop, so that a box
/// that nobody would answer cannot hang the test.
class NoBox {
public:
    /// `context` follows the failure: what repeats it, for instance.
    explicit NoBox(std::string context = {});
    Q_DISABLE_COPY_MOVE(NoBox)

private:
    void look();

    const std::string m_context;
    QList<ShownBox> m_earlier;
    QTimer m_timer;
};

} // namespace ol::test
