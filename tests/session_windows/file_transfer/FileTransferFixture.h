/*
 * Opens a file transfer window on a sample view model and gives tests the means to work its two
 * tables, its menu and its transfers. The window and the test share one model, so a change made on
 * either side is seen by the other. Helpers that act on a row find it by its shown name, then
 * click at its position. Work that is queued or timed needs settle() or letTransfersRun() before
 * its result can be checked.
 */
#pragma once

#include "core_ui/menus/OLMenu.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/file_transfer/SampleDisks.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QFile>

namespace ol::test {

/// An open window on the sample's two folders.
class FileTransferFixture : public UiTest {
protected:
    using Item = OLFileTransferFileTableEntryViewModel;
    using Type = OLFileTransferEntryType;

    // The factory hands out the model member, which is built before this body runs. Focus goes to
    // the local table last, so each test starts with that pane active.
    FileTransferFixture()
    {
        OLFileTransferWindowControllerFactory factory({[this] { return model; }}, sample::messageBoxFactory(), {});
        controller = std::static_pointer_cast<OLFileTransferWindowController>(factory.newWindowController());
        controller->showWindow();
        window = controller->window();
        local = find<FileTableView>(window, L10nGlobal::IDS_FT_LOCAL_FILES);
        remote = find<FileTableView>(window, L10nGlobal::IDS_FT_REMOTE_FILES);
        focus(local);
    }

    static QStringList column(const FileTableView* table, int index = 0)
    {
        QStringList texts;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            texts.append(table->model()->index(row, index).data().toString());
        return texts;
    }

    // The name is matched against the text in the first column. An entry without a row, such as a
    // hidden one, cannot be found, and the recent items entry goes by its displayed title.
    static QPoint placeOf(const FileTableView* table, const QString& name)
    {
        const qsizetype row = column(table).indexOf(name);
        EXPECT_GE(row, 0) << "No row " << qPrintable(name);
        return table->visualRect(table->model()->index(int(row), 0)).center();
    }

    // The point lies two pixels above the lower edge, so it is empty only while the rows do not
    // fill the table.
    static QPoint emptyPlaceOf(const FileTableView* table) { return {20, table->viewport()->height() - 2}; }

    static void select(FileTableView* table, const QString& name, Qt::KeyboardModifiers modifiers = {})
    {
        // Focusing makes this the active pane, which decides what the menu acts on. Without a
        // modifier the click replaces the selection; with Control it adds to it.
        focus(table);
        clickAt(table->viewport(), placeOf(table, name), Qt::LeftButton, modifiers);
    }

    static QStringList selection(const FileTableView* table)
    {
        QStringList names;
        for (const int row : table->listModel()->selectedRows())
            names.append(column(table).at(row));
        return names;
    }

    /// Replaces a pane's listing.
    static void list(OLFileTransferWindowBaseViewModel& pane, const QList<Item>& items)
    {
        // Adding does not replace what is there, so the old entries go first. The new ones then
        // arrive one at a time.
        pane.removeAllFilesCallback();
        for (const Item& item : items)
            pane.addFilesCallback({std::make_shared<Item>(item)});
        settle();
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
    }

    QString localPath(const QString& name) const { return model->disks().localHome() + u'/' + name; }
    // The remote folder /srv/share is backed by a real one on disk, so tests can check received
    // files directly.
    QString remotePath(const QString& name) const { return model->disks().realPathOf(u"/srv/share/"_s + name); }
    bool isEnabled(const QStringList& path) const { return findMenuItem(menu(), path)->isEnabled(); }
    OLMenu& menu() const { return *controller->windowMenu(); }

    void letTransfersRun(std::chrono::seconds duration = std::chrono::seconds(5))
    {
        settle();
        // Time moves in steps of one second, and each step settles before the next, so work
        // started by one tick is done before the clock moves on. Five seconds make five steps.
        for (auto left = duration; left.count() > 0; --left) {
            desktop->advance(std::chrono::seconds(1));
            settle();
        }
    }

    // Declared before the controller, so it is destroyed after it.
    const std::shared_ptr<sample::SampleFileTransferWindowViewModel> model =
        make<sample::SampleFileTransferWindowViewModel>();
    std::shared_ptr<OLFileTransferWindowController> controller;
    OLWindow* window = nullptr;
    FileTableView* local = nullptr;
    FileTableView* remote = nullptr;
};

} // namespace ol::test
