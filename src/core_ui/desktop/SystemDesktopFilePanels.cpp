#include "core_ui/desktop/SystemDesktop.h"

#include "core_ui/desktop/DesktopTexts.h"
#include "core_ui/theme/Roles.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Strings.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace ol {

namespace {

/// A window that has just closed still counts as active for a moment, and would take a child with it.
QWidget* frontWindow()
{
    QWidget* window = QApplication::activeWindow();
    while (window && !window->isVisible())
        window = window->parentWidget();
    return window;
}

/// The widest text that each column of the detail list shows for these files, after the name.
QStringList columnSamples(const QFileDialog& dialog, const QStringList& extensions, const QFontMetrics& metrics)
{
    const QLocale locale = QLocale::system();
    const QAbstractFileIconProvider* icons = dialog.iconProvider();
    QStringList types{icons->type(QFileInfo(QDir::tempPath())), icons->type(QFileInfo(u"file"_s))};
    for (const QString& extension : extensions)
        types.append(icons->type(QFileInfo(u"file."_s + extension)));
    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates.append(locale.toString(QDateTime(QDate(2028, month, 28), QTime(23, 58, 58)), QLocale::ShortFormat));
    const auto widest = [&](const QStringList& texts) {
        return *std::ranges::max_element(texts, {},
                                         [&](const QString& text) { return metrics.horizontalAdvance(text); });
    };
    return {locale.formattedDataSize(1024LL * 1024 * 1024 - 1), widest(types), widest(dates)};
}

/// Qt's own panel opens too narrow for the sizes, types and dates of its detail list. Once it is laid out, and
/// before it reaches the screen, each of those columns gets room for its widest text, and the panel widens so that
/// the name column has room for a name of common length. The name column takes up any later change of width.
class ColumnFit : public QObject {
    /// In characters: what most names need.
    static constexpr int NameRoom = 40;

public:
    ColumnFit(QFileDialog* dialog, QStringList extensions)
        : QObject(dialog)
        , m_extensions(std::move(extensions))
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            fit(*static_cast<QFileDialog*>(watched));
        }
        return false;
    }

private:
    void fit(QFileDialog& dialog) const
    {
        // A panel of the desktop's own has no list of ours.
        auto* list = dialog.findChild<QTreeView*>();
        if (!list)
            return;
        QHeaderView* header = list->header();
        const QFontMetrics metrics = list->fontMetrics();
        const int textMargin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QStringList samples = columnSamples(dialog, m_extensions, metrics);
        int wanted = NameRoom * metrics.averageCharWidth();
        for (int column = 1; column < header->count() && column <= samples.size(); ++column) {
            const int fit = metrics.horizontalAdvance(samples[column - 1]) + textMargin + Gap::Medium;
            // A column that the person widened last time stays so.
            const int width = std::max({header->sectionSize(column), header->sectionSizeHint(column), fit});
            header->resizeSection(column, width);
            wanted += width;
        }
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);

        const int available = dialog.screen()->availableGeometry().width();
        const int width = std::min(dialog.width() + std::max(wanted - list->viewport()->width(), 0), available);
        dialog.resize(width, dialog.height());
    }

    QStringList m_extensions;
};

/// Qt's own panel, or the desktop's where it offers one. A panel on one of our windows is cancelled as that window
/// closes: a closed window lives on until whoever holds it lets it go, and nobody is to choose files for it meanwhile.
QFileDialog* newFileDialog(QWidget* parent, const QString& title, QStringList extensions)
{
    auto* dialog = new QFileDialog(parent, title);
    new ColumnFit(dialog, std::move(extensions));
    if (auto* window = qobject_cast<OLWindow*>(parent))
        QObject::connect(window, &OLWindow::didClose, dialog, &QDialog::reject);
    return dialog;
}

QFileDialog* newOpenDialog(const OpenPanel& panel, QWidget* parent)
{
    auto* dialog = newFileDialog(parent, panel.title, panel.allowedExtensions);
    if (panel.choosesFolder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        return dialog;
    }
    dialog->setFileMode(panel.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!panel.allowedExtensions.isEmpty())
        dialog->setNameFilter(
            L10nGlobal::IDS_FILE_PANEL_SUPPORTED_FILES_P1(u"*."_s + panel.allowedExtensions.join(u" *."_s)));
    return dialog;
}

/// The dialog's parent may go away while it runs, and takes the dialog with it.
bool isAccepted(const QPointer<QFileDialog>& dialog)
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog)
        dialog->deleteLater();
    return dialog && accepted && !dialog->selectedUrls().isEmpty();
}

std::optional<SaveChoice> askWhereToSave(const SavePanel& panel, const QString& suggestion, int formatIndex)
{
    QStringList titles;
    QStringList extensions;
    for (const FileFormat& format : panel.formats) {
        titles.append(format.title);
        extensions.append(format.extension);
    }

    const QPointer dialog = newFileDialog(frontWindow(), panel.title, extensions);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(titles);
    dialog->selectNameFilter(titles.value(formatIndex));
    dialog->selectFile(suggestion);
    if (!isAccepted(dialog))
        return std::nullopt;
    const auto chosenFormat = int(titles.indexOf(dialog->selectedNameFilter()));
    return SaveChoice{dialog->selectedUrls().constFirst(), std::max(chosenFormat, 0)};
}

} // namespace

QList<QUrl> SystemDesktop::runOpenPanelOnMachine(const OpenPanel& panel)
{
    const QPointer dialog = newOpenDialog(panel, frontWindow());
    return isAccepted(dialog) ? dialog->selectedUrls() : QList<QUrl>();
}

void SystemDesktop::beginOpenPanelOnMachine(const OpenPanel& panel, QWidget* parent,
                                            Callback<void(const QList<QUrl>&)> completion)
{
    QFileDialog* dialog = newOpenDialog(panel, parent ? parent->window() : nullptr);
    const auto completeOnce = [pending = std::make_shared<decltype(completion)>(std::move(completion))](
                                  const QList<QUrl>& urls) { pending->take()(urls); };

    QObject::connect(dialog, &QDialog::finished, &m_context, [dialog, completeOnce](int result) {
        dialog->deleteLater();
        completeOnce(result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>());
    });
    // Queued, so that the completion never runs in the middle of a window's destruction.
    QObject::connect(
        dialog, &QObject::destroyed, &m_context, [completeOnce] { completeOnce({}); }, Qt::QueuedConnection);

    if (parent)
        dialog->open();
    else
        dialog->show();
}

std::optional<SaveChoice> SystemDesktop::runSavePanelOnMachine(const SavePanel& panel)
{
    const QString firstExtension = panel.formats.value(0).extension;
    QString suggestion = withExtension(QUrl::fromLocalFile(panel.suggestedName), firstExtension).toLocalFile();
    int formatIndex = 0;
    while (const auto choice = askWhereToSave(panel, suggestion, formatIndex)) {
        formatIndex = choice->formatIndex;
        const QUrl target = withExtension(choice->url, panel.formats.value(formatIndex).extension);
        if (target == choice->url || !QFileInfo::exists(target.toLocalFile()))
            return SaveChoice{target, formatIndex};
        // The dialog asked about the name as typed, not about this file: let it ask with the whole name.
        suggestion = target.toLocalFile();
    }
    return std::nullopt;
}

} // namespace ol
