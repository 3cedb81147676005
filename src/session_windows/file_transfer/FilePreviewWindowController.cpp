#include "session_windows/file_transfer/FilePreviewWindowController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLViewCrossfader.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/ByteCount.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferFileTableEntry.h"
#include "ui_base/thumbnails/OLQLThumbnailGenerator.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QStringDecoder>

namespace ol {

using namespace L10nGlobal;

namespace ui {

struct FilePreviewWindow {
    QLabel* name = heading();
    QLabel* summary = caption();
    QLabel* position = caption();
    QToolButton* previousButton = iconButton(u"chevron_left"_s, IDS_FT_PREVIEW_PREVIOUS);
    QToolButton* nextButton = iconButton(u"chevron_right"_s, IDS_FT_PREVIEW_NEXT);
    QWidget* stepper = Row{previousButton, position, nextButton}.gap(Gap::Tiny);

    OLEmptyStateView* facts = new OLEmptyStateView;
    QPlainTextEdit* text = named(textArea(), IDS_FILETRANSFER_MENU_QUICK_LOOK);
    OLImageView* picture = new OLImageView;
    OLViewCrossfader* content = new OLViewCrossfader{facts, text, picture};

    QWidget* root = Page{
        Row{grow(Column{name, summary}.gap(Gap::None)), centered(stepper)},
        grow(withMinimumSize(content, 360, 240)),
    };
};

} // namespace ui

namespace {

constexpr qint64 TextLimit = 128'000;
constexpr QSize PictureLimit(2560, 1600);

OLFileTransferFileTableEntry entryFor(const QFileInfo& file)
{
    return OLFileTransferFileTableEntry(
        std::make_shared<OLFileTransferFileTableEntryViewModel>(OLFileTransferFileTableEntryViewModel{
            .type = file.isDir() ? OLFileTransferEntryType::Folder : OLFileTransferEntryType::RegularFile,
            .name = file.fileName().isEmpty() ? file.filePath() : file.fileName(),
            .size = quint64(file.size()),
        }));
}

} // namespace

FilePreviewWindowController::FilePreviewWindowController() = default;
FilePreviewWindowController::~FilePreviewWindowController() = default;

void FilePreviewWindowController::setUrls(QList<QUrl> urls)
{
    m_position.set({std::move(urls)});
}

QWidget* FilePreviewWindowController::loadWindow()
{
    m_view = std::make_unique<ui::FilePreviewWindow>();
    m_view->text->setReadOnly(true);
    m_view->text->setFont(Theme::font(TypeStyle::Code));
    m_view->picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_view->previousButton->setShortcut(Qt::Key_Left);
    m_view->nextButton->setShortcut(Qt::Key_Right);
    return m_view->root;
}

void FilePreviewWindowController::windowDidLoad()
{
    window()->setTitle(IDS_FILETRANSFER_MENU_QUICK_LOOK);
    window()->setContentSize({680, 520});

    onClick(m_view->previousButton, [this] { step(-1); });
    onClick(m_view->nextButton, [this] { step(1); });
    bindEnabled(m_view->previousButton, [this] { return canStep(-1); });
    bindEnabled(m_view->nextButton, [this] { return canStep(1); });
    bindVisible(m_view->stepper, [this] { return m_position().urls.size() > 1; });
    bindText(m_view->position,
             [this] { return IDS_FT_PREVIEW_POSITION_P2(m_position().index + 1, m_position().urls.size()); });
    observe(this, m_position, [this](const Position& position) { showFile(position.url()); });
}

bool FilePreviewWindowController::canStep(qsizetype distance) const
{
    const qsizetype index = m_position().index + distance;
    return index >= 0 && index < m_position().urls.size();
}

void FilePreviewWindowController::step(qsizetype distance)
{
    m_position.set({m_position().urls, m_position().index + distance});
}

void FilePreviewWindowController::showFile(const QUrl& url)
{
    const QFileInfo file(url.toLocalFile());
    showFacts(file);
    // Reading a pipe or a device could block for ever.
    if (!file.isFile())
        return;

    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (type.name().startsWith(u"image/"))
        showPicture(url);
    else if (type.inherits(u"text/plain"_s))
        showText(file);
}

void FilePreviewWindowController::showFacts(const QFileInfo& file)
{
    const OLFileTransferFileTableEntry entry = entryFor(file);
    QStringList facts{entry.type()};
    if (file.isFile())
        facts.append(stringWithByteCount(quint64(file.size())));

    m_view->name->setText(entry.name());
    m_view->summary->setText(facts.join(u", "));
    m_view->facts->setIcon(entry.icon());
    m_view->facts->setText(
        file.exists() ? IDS_FT_PREVIEW_MODIFIED_P1(QLocale().toString(file.lastModified(), QLocale::ShortFormat))
                      : IDS_FT_PREVIEW_GONE());
    m_view->content->showView(m_view->facts);
}

void FilePreviewWindowController::showText(const QFileInfo& file)
{
    QFile reader(file.filePath());
    if (!reader.open(QIODevice::ReadOnly))
        return;

    const QByteArray bytes = reader.read(TextLimit);
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    QString text = decode(bytes);
    if (!reader.atEnd())
        text += u"\n\n"_s + IDS_FT_PREVIEW_SHORTENED();
    m_view->text->setPlainText(text);
    m_view->content->showView(m_view->text);
}

void FilePreviewWindowController::showPicture(const QUrl& url)
{
    make<OLQLThumbnailGenerator>()->requestThumbnailForFile(
        url, PictureLimit, OLQLThumbnailGenerator::IconFallback::Off,
        weakCallback(this, [this, url](const std::optional<QImage>& picture) {
            if (picture && url == m_position().url()) {
                m_view->picture->setImage(*picture);
                m_view->content->showView(m_view->picture);
            }
        }));
}

} // namespace ol
