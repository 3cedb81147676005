#pragma once

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace ol::sample {

/// What is on the sample desktop, and how it is drawn. Its monitors lie side by side.
/// Each change returns the area that has to be drawn again.
class DesktopPicture {
public:
    static constexpr QSize monitorSize{1280, 720};
    static constexpr QRect bounds{0, 0, 2 * monitorSize.width(), monitorSize.height()};

    struct Look {
        bool showsWallpaper = true;
        bool showsSingleWindow = false;
        bool isLocked = false;
        /// The line that says what can be done with the desktop.
        bool showsHint = true;
    };

    void paint(QPainter& painter, const QRect& area, const Look& look) const;

    QRect advance();
    QRect press(QPoint position);
    QRect drag(QPoint position);
    void release();
    QRect scroll(int notches);
    QRect type(int key, const QString& text);
    QRect setNotice(const QString& text);

    const QString& notes() const { return m_notes; }

private:
    enum class Program { Notes, Activity, Sketch };

    struct Window {
        Program program;
        QString title;
        QRect frame;

        QRect body() const;
        /// With its shadow.
        QRect extent() const;
    };

    const Window& windowOf(Program program) const;
    static void paintMonitor(QPainter& painter, const QRect& monitor, int number, const Look& look);
    void paintWindow(QPainter& painter, const Window& window) const;
    void paintChart(QPainter& painter, const QRect& area) const;

    /// Back to front.
    QList<Window> m_windows{
        {Program::Sketch, QStringLiteral("Sketch pad"), {1560, 100, 720, 460}},
        {Program::Activity, QStringLiteral("Activity"), {660, 290, 520, 310}},
        {Program::Notes, QStringLiteral("Notes"), {130, 80, 580, 380}},
    };
    QString m_notes = QStringLiteral("To do this week\n\n1. Update the printer driver\n2. Free some disk space\n3. ");
    int m_notesTextSize = 19;
    QList<QPolygon> m_strokes;
    bool m_isSketching = false;
    /// Where the front window is held, from its corner.
    std::optional<QPoint> m_grip;
    int m_tick = 0;
    QString m_notice;
};

} // namespace ol::sample
