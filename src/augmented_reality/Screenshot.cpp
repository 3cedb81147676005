/*
 * Builds the save panel for a screenshot and writes the image in the chosen format. The panel and
 * saveScreenshot() share the list from formats(), and the chosen index leads back to the extension
 * that selects the encoder. The image is encoded fully in memory before the target is opened, so
 * an encoding failure never touches the file. GIF goes through giflib, and the other formats
 * through QImage.
 */
#include "augmented_reality/Screenshot.h"

#include "augmented_reality/ARTexts.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <optional>

namespace ol {
namespace {

using namespace L10nGlobal;

QList<FileFormat> formats()
{
    // SaveChoice::formatIndex counts in this order.
    return {{u"JPEG (*.jpg)"_s, u"jpg"_s}, {u"GIF (*.gif)"_s, u"gif"_s}, {u"PNG (*.png)"_s, u"png"_s}};
}

bool writeGif(const QImage& image, QIODevice& device)
{
    constexpr int bitsPerPixel = 8;
    // The detour through RGB32 drops the alpha channel, which the GIF palette below has no place
    // for.
    QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
    if (indexed.isNull())
        return false;

    // Always 256 entries, as 8 bits per pixel require. If the image uses fewer colors, the rest
    // stay black.
    std::array<GifColorType, 1 << bitsPerPixel> colors{};
    std::ranges::transform(indexed.colorTable(), colors.begin(), [](QRgb color) {
        return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    });
    const ColorMapObject colorMap{
        .ColorCount = int(colors.size()), .BitsPerPixel = bitsPerPixel, .SortFlag = false, .Colors = colors.data()};

    // giflib compares the returned count with the one it asked for, so a short write or -1 from
    // the device makes its call fail.
    const auto output = [](GifFileType* file, const GifByteType* bytes, int count) {
        return int(static_cast<QIODevice*>(file->UserData)->write(reinterpret_cast<const char*>(bytes), count));
    };
    GifFileType* gif = EGifOpen(&device, output, nullptr);
    if (!gif)
        return false;

    bool isGood = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bitsPerPixel, 0, &colorMap) == GIF_OK
                  && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // Row by row, because QImage pads each row to a multiple of 4 bytes: 101 pixels take up 104.
    for (int y = 0; isGood && y < indexed.height(); ++y)
        isGood = EGifPutLine(gif, indexed.scanLine(y), indexed.width()) == GIF_OK;
    // Closing stands first in the condition so that it also runs, and releases the handle, after
    // an earlier failure.
    return EGifCloseFile(gif, nullptr) == GIF_OK && isGood;
}

std::optional<QByteArray> encode(const QImage& image, const QString& extension)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool isEncoded = extension == u"gif" ? writeGif(image, buffer) : image.save(&buffer, qPrintable(extension));
    return isEncoded ? std::optional(buffer.data()) : std::nullopt;
}

} // namespace

SavePanel screenshotPanel(const QString& suggestedName)
{
    return {.title = IDS_AR_SCREENSHOT_PANEL_TITLE, .suggestedName = safeFileName(suggestedName), .formats = formats()};
}

Result<> saveScreenshot(const QImage& image, const SaveChoice& choice)
{
    const auto data = encode(image, formats().value(choice.formatIndex).extension);
    if (!data)
        return tl::unexpected(Error{IDS_AR_SCREENSHOT_NOT_SAVED_TITLE, IDS_AR_SCREENSHOT_NOT_ENCODED});

    // QSaveFile writes to a temporary file, and only commit() puts it in place of the target. Any
    // earlier failure skips commit().
    QSaveFile file(choice.url.toLocalFile());
    // Flushed by hand: commit() overlooks a failure to write what is still buffered.
    if (file.open(QIODevice::WriteOnly) && file.write(*data) == data->size() && file.flush() && file.commit())
        return {};
    return tl::unexpected(Error{IDS_AR_SCREENSHOT_NOT_SAVED_TITLE,
                                IDS_AR_SCREENSHOT_NOT_WRITTEN_P2(choice.url.fileName(), file.errorString())});
}

} // namespace ol
