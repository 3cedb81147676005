#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <QList>
#include <QUrl>

#include <memory>

class QFileInfo;

namespace ol {

namespace ui {
struct FilePreviewWindow;
}

/// Shows local files one at a time: a picture, the beginning of a text, or else an icon and facts. It never runs one.
class FilePreviewWindowController : public OLWindowController {
public:
    FilePreviewWindowController();
    ~FilePreviewWindowController() override;

    /// Starts again at the first.
    void setUrls(QList<QUrl> urls);

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void cancelOperation() override { close(); }

private:
    bool canStep(qsizetype distance) const;
    void step(qsizetype distance);
    void showFile(const QUrl& url);
    void showFacts(const QFileInfo& file);
    void showText(const QFileInfo& file);
    void showPicture(const QUrl& url);

    struct Position {
        QList<QUrl> urls;
        qsizetype index = 0;

        QUrl url() const { return urls.value(index); }
    };
    Observable<Position> m_position;
    std::unique_ptr<ui::FilePreviewWindow> m_view;
};

} // namespace ol
