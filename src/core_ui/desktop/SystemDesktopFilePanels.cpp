#include "core_ui/desktop/SystemDesktop.h"

#include "core_ui/desktop/DesktopTexts.h"
#include "foundation/Strings.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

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

QFileDialog* newOpenDialog(const OpenPanel& panel, QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, panel.title);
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
    for (const FileFormat& format : panel.formats)
        titles.append(format.title);

    const QPointer dialog = new QFileDialog(frontWindow(), panel.title);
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

QList<QUrl> SystemDesktop::runOpenPanel(const OpenPanel& panel)
{
    const QPointer dialog = newOpenDialog(panel, frontWindow());
    return isAccepted(dialog) ? dialog->selectedUrls() : QList<QUrl>();
}

void SystemDesktop::beginOpenPanel(const OpenPanel& panel, QWidget* parent,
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

std::optional<SaveChoice> SystemDesktop::runSavePanel(const SavePanel& panel)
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
