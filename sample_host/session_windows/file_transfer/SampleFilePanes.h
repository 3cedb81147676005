#pragma once

#include "foundation/Object.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowBaseViewModel.h"

#include <memory>

namespace ol::sample {

class SampleDisks;

/// What the two sample panes share: history, listing, new folders and deleting. `Interface` is the pane's view model.
template <typename Interface>
class SampleFilePane : public Object, public Interface {
public:
    explicit SampleFilePane(std::shared_ptr<const SampleDisks> disks);

    FileEntryViewModels files() const override { return m_files; }
    void refresh() override;
    void navigateUpwards() override;
    void navigateToHomeDirectory() override;
    void navigateBack() override;

    /// Adds what is new in the folder, and so keeps the selection; starts afresh only if something has changed.
    void catchUp();

    Callback<void(const QString& line)> log;
    Callback<void(const QString& message)> reportError;

protected:
    virtual QString homePath() const = 0;
    /// Where a path of this pane is on the disk.
    virtual QString realPathOf(const QString& path) const = 0;
    virtual FileEntryViewModels listing(const QString& path) const = 0;

    void didConstruct() override;
    /// Answers on a later turn of the event loop.
    void open(const QString& path, Callback<void()> completion = {});
    void show(const QString& path, const FileEntryViewModels& entries);
    void remember();
    void createFolder(const QString& name);
    void remove(const FileEntryViewModels& entries, const typename Interface::ConfirmDeleteCallback& confirm);

    const std::shared_ptr<const SampleDisks> m_disks;

private:
    FileEntryViewModels m_files;
    QStringList m_history;
};

/// Shows any folder of this computer, but changes and sends only the sample's own.
class SampleLocalPane : public SampleFilePane<OLFileTransferWindowLocalViewModel> {
public:
    using SampleFilePane::SampleFilePane;

    void navigateToPath(const QString& path, Callback<void()> completionHandler) override;
    void navigateToRecentFiles() override;
    void createLocalDirectoryInCurrentPath(const QString& name) override;
    void createLocalDirectoryWithAbsolutePath(const QString& path) override;
    void deleteLocalFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback) override;
    void uploadFiles(const FileEntryViewModels& files, const QString& fromLocalPath,
                     OLFileTransferActionSource actionSource, ErrorCallback errorCallback) override;

    Callback<void(const FileEntryViewModels&)> startUpload;
    /// The recent items.
    QStringList receivedPaths;

protected:
    QString homePath() const override;
    QString realPathOf(const QString& path) const override { return path; }
    FileEntryViewModels listing(const QString& path) const override;
};

class SampleRemotePane : public SampleFilePane<OLFileTransferWindowRemoteViewModel> {
public:
    explicit SampleRemotePane(std::shared_ptr<const SampleDisks> disks);

    void navigateToPath(const QString& path) override;
    void createRemoteDirectory(const QString& name, ErrorCallback errorCallback) override;
    void deleteRemoteFiles(const FileEntryViewModels& files, ConfirmDeleteCallback confirmDeleteCallback) override;
    void downloadFiles(const FileEntryViewModels& files, const QString& toLocalPath, CreateCallback createCallback,
                       OLFileTransferActionSource actionSource, ErrorCallback errorCallback) override;

    Callback<void(const FileEntryViewModels&, const QString& toLocalPath, CreateCallback)> startDownload;

protected:
    QString homePath() const override;
    QString realPathOf(const QString& path) const override;
    FileEntryViewModels listing(const QString& path) const override;
};

extern template class SampleFilePane<OLFileTransferWindowLocalViewModel>;
extern template class SampleFilePane<OLFileTransferWindowRemoteViewModel>;

} // namespace ol::sample
