/*
 * Declares the view model that owns the disks, the panes and the job queue of one file transfer
 * window. startSession() must return true before the panes or transfers are used.
 */
#pragma once

#include "sample_host/session_windows/file_transfer/SampleCopyJob.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransfer.h"

#include <deque>
#include <memory>

namespace ol::sample {

class SampleLocalPane;
class SampleRemotePane;

/// Joins two sample panes, and runs their transfers one after another.
class SampleFileTransferWindowViewModel : public Object, public OLFileTransferWindowViewModel {
public:
    explicit SampleFileTransferWindowViewModel(FileTransferPartner partner = {});

    bool startSession() override;
    void windowDidShow() override;
    void close() override;

    /// There once the session has started.
    const SampleDisks& disks() const { return *m_disks; }

private:
    void upload(const FileEntryViewModels& files);
    void download(const FileEntryViewModels& files, const QString& folder, Callback<void(const QString&)> createFolder);
    void enqueue(OLFileTransferOperationType type, const QList<SampleCopyJob::Item>& items, SampleCopyJob::Hooks hooks);
    void runNextJob();
    void log(const QString& line);

    const FileTransferPartner m_partner;
    std::shared_ptr<const SampleDisks> m_disks;
    // Both panes are null until startSession() succeeds.
    std::shared_ptr<SampleLocalPane> m_local;
    std::shared_ptr<SampleRemotePane> m_remote;
    // The front job is the one running or next to run. Ended jobs stay until they reach the front
    // and runNextJob() removes them.
    std::deque<std::shared_ptr<SampleCopyJob>> m_jobs;
    // Raised before use, so the first card gets 1.
    quint64 m_lastOperationId = 0;
    bool m_hasShown = false;
};

} // namespace ol::sample
