/*
 * Turns the uploads and downloads requested in the two panes into copy jobs in one queue, and
 * reports on them to the window. startSession() has to succeed first, because it creates the disks
 * and panes that the transfers use. A pane then calls upload() or download(), which pair each
 * source with its target, and enqueue() adds the shared hooks and queues the job. runNextJob()
 * starts the job at the front; it runs again after every state change, to drop ended jobs and
 * bring both panes up to date.
 */
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/theme/Theme.h"
#include "foundation/MainQueue.h"
#include "sample_host/session_windows/file_transfer/SampleDisks.h"
#include "sample_host/session_windows/file_transfer/SampleFilePanes.h"
#include "sample_host/support/OutsideText.h"

#include <QDir>

namespace ol::sample {

namespace {

class SampleAccount : public OLFileTransferAccountViewModel {
public:
    SampleAccount(const QString& accountName, quint64 accountId, bool isLocal)
        : m_accountId(accountId)
    {
        name.set(accountName);
        isLocalAccount.set(isLocal);
    }

    void loadInitialAccountPicture() override
    {
        if (const auto header = delegate.lock())
            header->updateAccountPictureWithAccountId(m_accountId, std::nullopt);
    }

private:
    const quint64 m_accountId;
};

/// A card and a progress window show the same of a job.
template <typename Interface>
class JobViewModel : public Object, public Interface {
public:
    explicit JobViewModel(std::shared_ptr<SampleCopyJob> job)
        : m_job(std::move(job))
    {
        this->title.set(m_job->title);
        // Progress and text are observed as one pair, so a change in either refreshes both.
        observe(
            this, [this] { return std::pair(m_job->progress(), m_job->statusText()); },
            [this](const std::pair<double, QString>& status) {
                this->progress.set(status.first);
                this->statusText.set(status.second);
            });
    }

protected:
    const std::shared_ptr<SampleCopyJob> m_job;
};

class SampleProgress : public JobViewModel<OLFileTransferProgressWindowViewModel> {
public:
    using JobViewModel::JobViewModel;

    void cancelTransfer() override { m_job->cancel(); }
};

class SampleCard : public JobViewModel<OLFileTransferQueueCardViewModel> {
public:
    explicit SampleCard(std::shared_ptr<SampleCopyJob> job)
        : JobViewModel(std::move(job))
    {
        // The colour depends on the job's state and on the theme's appearance, so a change in
        // either leads here. operationFinished is read again at the same time.
        observe(
            this, [this] { return Theme::color(borderRole(), Theme::appearance()()); },
            [this](const QColor& color) {
                borderColor.set(color);
                operationFinished.set(m_job->hasEnded());
            });
    }

    void cancelTransfer(Callback<bool()> confirmationCallback) override
    {
        // The card of an ended job just closes. Otherwise the job is cancelled, but only if the
        // confirmation returns true.
        if (m_job->hasEnded())
            closeCallback();
        else if (confirmationCallback())
            m_job->cancel();
    }

    /// The sample keeps no record of a job that has ended.
    void clearQueueCard() override {}

private:
    ColorRole borderRole() const
    {
        // Indexed by the number of the state, so the order must follow SampleCopyJob::State, and a
        // new state needs an entry here. State 1, for example, gives Accent.
        constexpr ColorRole byState[] = {ColorRole::Border, ColorRole::Accent, ColorRole::Good, ColorRole::Warning};
        return byState[int(m_job->state())];
    }
};

} // namespace

SampleFileTransferWindowViewModel::SampleFileTransferWindowViewModel(FileTransferPartner partner)
    : m_partner(std::move(partner))
{
    localAccountViewModel = std::make_shared<SampleAccount>(u"Mara Okafor"_outside, 1, true);
    remoteAccountViewModel = std::make_shared<SampleAccount>(outsideText(m_partner.name), m_partner.accountId, false);
    queuingSupported.set(m_partner.supportsQueuing);
}

bool SampleFileTransferWindowViewModel::startSession()
{
    using Self = SampleFileTransferWindowViewModel;

    // If the disks turn out not to be valid, this returns before the panes are made, and nothing
    // that uses them may run.
    m_disks = std::make_shared<SampleDisks>();
    if (!m_disks->isValid())
        return false;

    // The base class gets the pane as an interface, while m_local keeps its concrete type for the
    // hooks below. The hooks are weak because this object owns the pane; strong ones would keep
    // both alive.
    localViewModel = m_local = make<SampleLocalPane>(m_disks);
    m_local->log = weakCallback(this, &Self::log);
    m_local->startUpload = weakCallback(this, &Self::upload);
    m_local->reportError = weakCallback(this, [this](const QString& message) { m_local->localErrorCallback(message); });

    remoteViewModel = m_remote = make<SampleRemotePane>(m_disks);
    m_remote->log = weakCallback(this, &Self::log);
    m_remote->startDownload = weakCallback(this, &Self::download);
    m_remote->reportError =
        weakCallback(this, [this](const QString& message) { fileInfoCallback(m_partner.name, message); });
    return true;
}

void SampleFileTransferWindowViewModel::windowDidShow()
{
    // exchange() returns the old value, so only the first showing is logged.
    if (!std::exchange(m_hasShown, true))
        log(u"Connected to %1"_s.arg(m_partner.name));
}

void SampleFileTransferWindowViewModel::close()
{
    // Empties the queue before cancelling, so the runNextJob() calls that the state changes put
    // off find nothing to do and leave the panes alone.
    for (const auto& job : std::exchange(m_jobs, {}))
        job->cancel();
}

void SampleFileTransferWindowViewModel::upload(const FileEntryViewModels& files)
{
    QList<SampleCopyJob::Item> items;
    // Local paths are already real ones, but the remote folder has to be translated. It is read
    // now, so a waiting job keeps its target when the user moves to another folder.
    for (const FileEntryViewModel& file : files)
        items.append({file->absolutePath, m_disks->realPathOf(m_remote->currentPath()), file->name});

    // mkdir() makes one level only, so a parent folder has to be created before its children.
    enqueue(OLFileTransferOperationType::Upload, items,
            {.createFolder = [](const QString& path) { QDir().mkdir(path); },
             .didCopyFile = weakCallback(
                 this, [this](const QString& path) { log(u"Sent %1"_s.arg(m_disks->remotePathOf(path))); })});
}

void SampleFileTransferWindowViewModel::download(const FileEntryViewModels& files, const QString& folder,
                                                 Callback<void(const QString&)> createFolder)
{
    // The reverse of upload(): here the source is translated, and the target folder is used as it
    // is.
    QList<SampleCopyJob::Item> items;
    for (const FileEntryViewModel& file : files)
        items.append({m_disks->realPathOf(file->absolutePath), folder, file->name});

    enqueue(OLFileTransferOperationType::Download, items,
            {.createFolder = std::move(createFolder), .didCopyFile = weakCallback(this, [this](const QString& path) {
                                                          // A file received again at the same path keeps its
                                                          // one place in the recent items.
                                                          if (!m_local->receivedPaths.contains(path))
                                                              m_local->receivedPaths.append(path);
                                                          log(u"Received %1"_s.arg(path));
                                                      })});
}

void SampleFileTransferWindowViewModel::enqueue(OLFileTransferOperationType type,
                                                const QList<SampleCopyJob::Item>& items, SampleCopyJob::Hooks hooks)
{
    hooks.fileExists = fileAlreadyExistsCallback;
    // Cancel is the answer when there is nobody to ask.
    hooks.fileError = weakCallback(
        this,
        [this](const QString& title, const QString& message, bool isSkipSupported) {
            // The job is about to end, and its progress window would take the message with it.
            if (!isSkipSupported)
                closeProgressWindowCallback();
            return fileErrorCallback.callOr(OLFileErrorAnswer::Cancel, title, message, isSkipSupported);
        },
        OLFileErrorAnswer::Cancel);

    const auto job = make<SampleCopyJob>(m_disks, items, std::move(hooks));
    m_jobs.push_back(job);
    observeChanges(this, job->state, [this, title = job->title](SampleCopyJob::State state) {
        if (state == SampleCopyJob::State::Cancelled)
            log(u"Cancelled %1"_s.arg(title));
        // Put off to a later turn, so the job is not taken off the queue while its own state
        // change is still being delivered.
        dispatchAsync(this, &SampleFileTransferWindowViewModel::runNextJob);
    });

    // With a queue, a job gets its card at once, even if it has to wait. Without one, its progress
    // window appears when it starts.
    if (queuingSupported()) {
        const auto card = make<SampleCard>(job);
        card->operationId = ++m_lastOperationId;
        card->operationType = type;
        showQueueCardCallback(card);
    }
    runNextJob();
}

void SampleFileTransferWindowViewModel::runNextJob()
{
    // Several jobs may have ended by now. If the second of three ends while the first is running,
    // it stays queued until the first ends; then both are dropped and the third starts.
    while (!m_jobs.empty() && m_jobs.front()->hasEnded()) {
        m_jobs.pop_front();
        closeProgressWindowCallback();
        m_local->catchUp();
        m_remote->catchUp();
    }
    // A front job that is already running is left alone, so this can be called after any change.
    if (m_jobs.empty() || m_jobs.front()->state() != SampleCopyJob::State::Waiting)
        return;

    m_jobs.front()->start();
    if (!queuingSupported())
        showProgressWindowCallback(make<SampleProgress>(m_jobs.front()));
}

void SampleFileTransferWindowViewModel::log(const QString& line)
{
    // Lines are dropped while no log is attached.
    if (const auto delegate = logMessageViewModel.delegate.lock())
        delegate->writeMessageToLogWithMessage(Desktop::current().now().toString(u"HH:mm:ss  ") + line + u'\n');
}

} // namespace ol::sample
