/*
 * Draws a portrait for an account from its number alone and hands it out as an image or as a PNG
 * file. `accountPicture` does the drawing, and the loader's two methods wrap it: one answers
 * through a callback, the other writes to a temporary folder shared by all loaders. No picture is
 * cached, so each request draws again.
 */
#include "sample_host/ui_base/SampleAccountPictures.h"

#include "foundation/Object.h"
#include "sample_host/support/Answers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <array>

namespace ol::sample {
namespace {

// Their lengths have no common factor, so that neighbouring accounts differ in everything.
constexpr std::array<QRgb, 7> grounds{0xBFD7F2, 0xF6D9B8, 0xC9E6CF, 0xE3D2F0, 0xF5C9CE, 0xC3E5E8, 0xEFE4AE};
constexpr std::array<QRgb, 5> skins{0xF3CDAE, 0xC68B5E, 0xE8B48C, 0x8A5A3B, 0xD9A273};
constexpr std::array<QRgb, 4> hairs{0x2B2320, 0x7A4A22, 0x4A3A32, 0xB9853C};
constexpr std::array<QRgb, 3> shirts{0x35639F, 0x2F7D6B, 0xA8483F};

// The remainder keeps the index in range and gives an account the same colour each time. Account 9
// gets ground 9 % 7 = 2, skin 9 % 5 = 4, hair 9 % 4 = 1 and shirt 9 % 3 = 0.
template <std::size_t N>
QColor pick(const std::array<QRgb, N>& colors, quint64 accountId)
{
    return QColor(colors[accountId % N]);
}

/// On a canvas of 100 by 100.
void drawPortrait(QPainter& painter, quint64 accountId)
{
    const QColor hair = pick(hairs, accountId);
    const QColor skin = pick(skins, accountId);
    const auto oval = [&](const QColor& color, const QRectF& rect) {
        painter.setBrush(color);
        painter.drawEllipse(rect);
    };

    painter.setPen(Qt::NoPen);
    const bool hasLongHair = accountId % 2 == 0;
    // The order of the ovals matters, as each covers those before it: hair, shirt, neck, face,
    // fringe, eyes. Long hair ends at 16 + 66 = 82, below the chin at 68; short hair ends at 58.
    oval(hair, hasLongHair ? QRectF(24, 16, 52, 66) : QRectF(29, 16, 42, 42));
    // Reaches down to 73 + 60 = 133, so the canvas edge cuts it off at the shoulders.
    oval(pick(shirts, accountId), {14, 73, 72, 60});
    oval(skin.darker(112), {42, 58, 16, 23});
    oval(skin, {32, 25, 36, 43});
    oval(hair, {33, 19, 32, 16});
    oval(QColor(hairs.front()), {41, 44, 4, 4});
    oval(QColor(hairs.front()), {55, 44, 4, 4});

    QPainterPath smile({44, 56});
    smile.quadTo(50, 61, 56, 56);
    painter.strokePath(smile, QPen(skin.darker(190), 2, Qt::SolidLine, Qt::RoundCap));
}

class Loader : public Object, public OLAccountPictureLoader {
public:
    void loadAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>&, int size,
                                         ReturnCallback returnCallback) override
    {
        // Copies the number, size and callback, since the answer comes after this call has
        // returned.
        respond(this, [=] { returnCallback({accountPicture(accountId, size)}); });
    }

    std::optional<QUrl> accountPictureFileURLWithAccountId(quint64 accountId, const std::optional<QString>&,
                                                           int size) override
    {
        // A notification may outlast its loader, so the files stay until the program ends.
        static const QTemporaryDir folder;
        // The size is part of the name, so that two sizes of one account do not overwrite each
        // other: `7-64.png` and `7-128.png`.
        const QString path = folder.filePath(QStringLiteral("%1-%2.png").arg(accountId).arg(size));
        // Account 0 ends here too, because saving a null image fails.
        if (!folder.isValid() || !accountPicture(accountId, size).save(path))
            return std::nullopt;
        return QUrl::fromLocalFile(path);
    }
};

} // namespace

QImage accountPicture(quint64 accountId, int size)
{
    if (accountId == 0)
        return {};

    const qreal scale = qGuiApp->devicePixelRatio();
    // With size 50 and a ratio of 2 the image has 100 by 100 pixels, but the painter still counts
    // 50 units a side. Scaling by 50 / 100 then fits the portrait's canvas to it.
    QImage picture(QSize(size, size) * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(pick(grounds, accountId));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);
    drawPortrait(painter, accountId);
    return picture;
}

std::shared_ptr<OLAccountPictureLoader> SampleAccountPictureLoaderFactory::newAccountPictureLoader()
{
    return make<Loader>();
}

} // namespace ol::sample
