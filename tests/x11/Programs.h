#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

/// Other processes on the test's display. Whatever cannot be done throws, which fails the test.
namespace ol::test {

/// Asks again and again, for as long as the busiest machine may need. Turns no event loop.
bool eventually(const std::function<bool()>& condition);

/// Runs a program to its end and gives what it printed.
QString outputOf(const QString& program, const QStringList& arguments);
QString xdotool(const QStringList& arguments);
/// Asks the window manager, and tells whether the window has the keyboard yet.
bool tryToActivate(const QString& window);
/// A line break presses Return.
void typeKeys(QString text);

/// A program that runs until this object goes. It has no session bus unless `environment` names one.
class Program {
public:
    Program(const QString& path, const QStringList& arguments, const QMap<QString, QString>& environment = {});
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    /// All that it has printed so far, errors included.
    QString output();
    /// Waits for its end. -1 if it crashes or does not end.
    int exitCode();

    /// The identifiers of its shown windows with that title.
    QStringList windows(const QString& title) const;
    /// Waits for such a window and gives it the keyboard.
    void activate(const QString& title);
    /// Presses Ctrl+Q in those windows until it ends, and gives the exit code.
    int quitFrom(const QString& title);

private:
    const QTemporaryDir m_runtimeFolder;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace ol::test
