/*
 * Requests thumbnails for pictures and for files that cannot give one, lets go of the generator,
 * and then turns the event loop by hand to see the answers arrive.
 */
#include "tests/support/UiTest.h"
#include "ui_base/thumbnails/OLQLThumbnailGenerator.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace ol::test {
namespace {

using ThumbnailGeneratorTest = UiTest;

TEST_F(ThumbnailGeneratorTest, AnswersEachFileInOrderAndOneATurnAfterItsOwnerHasLetGo)
{
    const QTemporaryDir folder;
    const auto picture = [&](const QString& name, QSize size, QImageIOHandler::Transformation turn = {}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QImageWriter writer(folder.filePath(name));
        writer.setTransformation(turn);
        writer.write(image);
        return QUrl::fromLocalFile(writer.fileName());
    };
    const QString pipe = folder.filePath(u"pipe.png"_s);
    // Opening a pipe to read blocks until someone writes, and nobody does here, so the request has
    // to be answered without waiting for it.
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);

    // The limit is 256 by 128. 1024x256 shrinks by four to 256x64, 20x10 is not enlarged, and
    // 4000x1 keeps a height of 1 instead of rounding to 0. The turned picture counts as 256x1024
    // and shrinks by eight to 32x128.
    const std::pair<QUrl, QSize> cases[] = {
        {picture(u"wide.png"_s, {1024, 256}), {256, 64}},
        {picture(u"small.png"_s, {20, 10}), {20, 10}},
        {picture(u"line.png"_s, {4000, 1}), {256, 1}},
        {picture(u"turned.tiff"_s, {1024, 256}, QImageIOHandler::TransformationRotate90), {32, 128}},
        {QUrl::fromLocalFile(pipe), {}},
        {QUrl::fromLocalFile(folder.filePath(u"missing.png"_s)), {}},
        {QUrl(u"https://example.com/a.png"_s), {}},
    };

    QList<QSize> expected;
    QList<QSize> answers;
    auto generator = make<OLQLThumbnailGenerator>();
    for (const auto& [file, size] : cases) {
        expected.append(size);
        generator->requestThumbnailForFile(
            file, {256, 128}, OLQLThumbnailGenerator::IconFallback::Off,
            [&](const std::optional<QImage>& image) { answers.append(image ? image->size() : QSize()); });
    }
    generator.reset();
    // No answer may come from inside the request itself.
    EXPECT_TRUE(answers.isEmpty());

    // Ends the loop if an answer is lost, so the comparison below fails instead of the test
    // hanging.
    const QDeadlineTimer deadline(10'000);
    while (answers.size() < expected.size() && !deadline.hasExpired()) {
        const qsizetype before = answers.size();
        QCoreApplication::processEvents();
        EXPECT_LE(answers.size(), before + 1);
    }
    EXPECT_EQ(answers, expected);
}

} // namespace
} // namespace ol::test
