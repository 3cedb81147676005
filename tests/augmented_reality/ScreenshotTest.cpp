/*
 * Checks that a screenshot that cannot be saved is reported as a failure and leaves the earlier
 * file at that path intact, both when writing fails and when encoding does.
 */
#include "augmented_reality/Screenshot.h"
#include "augmented_reality/ARTexts.h"
#include "foundation/Strings.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace ol::test {
namespace {

/// While it lives, no file can grow.
class FullDisk {
public:
    // The limit holds for the whole process, so this object should live only around the write
    // under test. The hard limit stays as it was, because an unprivileged process could not raise
    // it again.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // This initialiser runs before the constructor's body, so the signal is already ignored when
    // the limit drops. A write beyond the limit then returns an error instead of ending the
    // process.
    void (*const m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Screenshot, AFullDiskIsAFailureAndSparesTheFileThatWasThere)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"shot.jpg"_s);
    const SaveChoice choice{QUrl::fromLocalFile(path), 0};

    // The small one fits into the file's buffer, so that writing it seems to work.
    for (const int side : {16, 2000}) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(saveScreenshot(image, choice));

        // The limit ends with the lambda, before the checks run and the file is read back.
        const Result<> result = [&] {
            const FullDisk disk;
            return saveScreenshot(image, choice);
        }();
        EXPECT_FALSE(result) << side;
        EXPECT_EQ(QImage(path).size(), image.size());
    }
}

TEST(Screenshot, APictureThatCannotBeEncodedWritesNothing)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"shot"_s);
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }

    for (const int format : {0, 1, 2}) {
        const Result<> result = saveScreenshot(QImage(), {QUrl::fromLocalFile(path), format});
        ASSERT_FALSE(result) << format;
        EXPECT_EQ(result.error().recoverySuggestion, L10nGlobal::IDS_AR_SCREENSHOT_NOT_ENCODED()) << format;
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier") << format;
    }
}

} // namespace
} // namespace ol::test
