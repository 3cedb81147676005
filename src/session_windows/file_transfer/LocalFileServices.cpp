/*
 * Turns table entries into file URLs and hands them to the preview window, a sharing service or
 * the desktop's file view. Entries pass through existingUrlsForEntries each time, so the disk is
 * checked at the moment of use, and an empty result ends the action. The preview controller is
 * made on first use and kept until closeQuickLookWindow.
 */
#include "session_windows/file_transfer/LocalFileServices.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/OLWindow.h"
#include "session_windows/file_transfer/FilePaneController.h"
#include "session_windows/file_transfer/FilePreviewWindowController.h"
#include "session_windows/file_transfer/FileTransferTexts.h"

#include <QFileInfo>

namespace ol {

using namespace L10nGlobal;

namespace {

// One entry that cannot be transferred empties the whole list, while a missing file is just
// skipped: of three valid entries with one deleted, two URLs remain.
QList<QUrl> existingUrlsForEntries(const FileEntries& entries)
{
    QList<QUrl> urls;
    if (!selectionValid(entries))
        return urls;
    for (const FileEntry& entry : entries) {
        if (QFileInfo::exists(entry->absolutePath()))
            urls.append(entry->url());
    }
    return urls;
}

void showSharingWindowForEntries(const FileEntries& entries, const SharingService& service, OLWindow* sourceWindow)
{
    if (const QList<QUrl> urls = existingUrlsForEntries(entries); !urls.isEmpty())
        service.perform(urls, sourceWindow);
}

} // namespace

LocalFileServices::LocalFileServices(std::shared_ptr<FilePaneController> localPane)
    : m_localPane(std::move(localPane))
{
}

QString LocalFileServices::quickLookTitleFor(const QString& name)
{
    return u"%1 \"%2\""_s.arg(IDS_FILETRANSFER_MENU_QUICK_LOOK(), name);
}

QString LocalFileServices::quickLookTitleFor(const FileEntries& entries)
{
    // An empty list takes the text for several entries, with a count of 0, so first() is called
    // only when there is an entry.
    return entries.size() == 1 ? quickLookTitleFor(entries.first()->name())
                               : IDS_FILETRANSFER_MENU_QUICK_LOOK_MULTISELECTION_P1(entries.size());
}

void LocalFileServices::showQuickLookWindowForEntries(const FileEntries& entries)
{
    showQuickLookWindowForUrls(existingUrlsForEntries(entries));
}

void LocalFileServices::showQuickLookWindowForUrls(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    if (!m_previewController)
        m_previewController = make<FilePreviewWindowController>();

    // The URLs are set before the window is shown, and a window that is already open gets the new
    // ones and comes to the front.
    m_previewController->setUrls(urls);
    if (m_previewController->isWindowVisible())
        m_previewController->window()->orderFront();
    else
        m_previewController->showWindow();
}

void LocalFileServices::closeQuickLookWindow()
{
    // The next preview starts with a new controller.
    m_previewController.reset();
}

std::shared_ptr<OLMenu> LocalFileServices::sharingMenuForEntries(const FileEntries& entries)
{
    const auto& servicesFor = Desktop::current().sharingServicesForItems;
    // The desktop may offer no such function, so this is tested before the loop below calls it.
    const QList<QUrl> urls = servicesFor ? existingUrlsForEntries(entries) : QList<QUrl>();
    if (urls.isEmpty())
        return nullptr;

    MenuEntries items;
    for (const SharingService& service : servicesFor(urls)) {
        // Holds copies of the entries and the service, because it runs after the loop has ended.
        // Files may vanish while the menu is open, so both the pane and the disk are asked again.
        const auto share = [this, entries, service] {
            showSharingWindowForEntries(m_localPane->remainingOf(entries), service, m_localPane->window());
        };
        items.push_back({.title = service.title, .icon = service.icon, .action = share});
    }
    return items.empty() ? nullptr : makeMenu(this, std::move(items));
}

void LocalFileServices::showFinderWithEntries(const FileEntries& entries)
{
    if (const QList<QUrl> urls = existingUrlsForEntries(entries); !urls.isEmpty())
        Desktop::current().revealFiles(urls);
}

} // namespace ol
