/*
 * Queues thumbnail requests and answers them one at a time from a timer, so that a long queue
 * leaves the event loop free between files. A request that finds the queue empty starts the timer,
 * and each answer starts it again while requests remain, so one timer at most is pending. A
 * picture is decoded at reduced size; another file may get its icon instead.
 */
#include "ui_base/thumbnails/OLQLThumbnailGenerator.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

namespace ol {

namespace {

QImage decodeScaled(const QString& path, QSize maximumSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader scales first and turns afterwards.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // For a picture to be turned by 90 degrees, a limit of 200 by 100 becomes 100 by 200, so that
    // the upright result fits.
    const QSize limit = isTurned ? maximumSize.transposed() : maximumSize;
    const QSize size = reader.size();
    // A reader that cannot tell the size in advance gives an invalid one, which also counts as
    // empty.
    if (size.isEmpty())
        return {};
    // A 4000 by 10 picture within 100 by 100 would come to 100 by 0, so each side is kept at 1 or
    // more.
    if (size.boundedTo(limit) != size)
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

std::optional<QImage> thumbnailOf(const QUrl& url, QSize maximumSize, OLQLThumbnailGenerator::IconFallback fallback)
{
    const QFileInfo file(url.toLocalFile());
    // Reading a pipe or a device could block for ever.
    QImage image = file.isFile() ? decodeScaled(file.filePath(), maximumSize) : QImage();
    if (image.isNull() && file.exists() && fallback == OLQLThumbnailGenerator::IconFallback::On)
        image = QFileIconProvider().icon(file).pixmap(maximumSize, 1).toImage();
    return image.isNull() ? std::nullopt : std::optional(image);
}

} // namespace

void OLQLThumbnailGenerator::requestThumbnailForFile(const QUrl& file, QSize maximumSize, IconFallback fallback,
                                                     Completion completion)
{
    m_requests.push_back({file, maximumSize, fallback, std::move(completion)});
    if (m_requests.size() == 1)
        scheduleNext();
}

void OLQLThumbnailGenerator::scheduleNext()
{
    // Unlike a posted call, a timer lets input and painting go first.
    QTimer::singleShot(std::chrono::milliseconds(1), qApp, [self = sharedFrom(this)] { self->answerNext(); });
}

void OLQLThumbnailGenerator::answerNext()
{
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    // Comes before the completion, so that a request made inside it neither starts a second timer
    // nor is left without one.
    if (!m_requests.empty())
        scheduleNext();
    request.completion(thumbnailOf(request.file, request.maximumSize, request.fallback));
}

} // namespace ol
