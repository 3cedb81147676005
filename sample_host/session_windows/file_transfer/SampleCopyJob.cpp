/*
 * Copies a queue of files and folders in small steps that a timer drives. The constructor flattens
 * folders into the queue and adds up the file sizes. A step then copies one chunk, takes the next
 * item or finishes the job, and m_target tells these apart: it holds a value just while a file is
 * under way. Questions and failures go out through the hooks, and the answers decide whether the
 * job goes on, skips the item or is cancelled.
 */
#include "sample_host/session_windows/file_transfer/SampleCopyJob.h"

#include "foundation/ByteCount.h"
#include "sample_host/session_windows/file_transfer/SampleDisks.h"
#include "sample_host/support/OutsideText.h"

#include <QDir>

namespace ol::sample {

namespace {

constexpr std::chrono::milliseconds StepInterval(40);
// At most 80,000 bytes every 40 ms makes 2,000,000 bytes a second. A file of 2,400,000 bytes takes
// 30 such steps, after one that opens it.
constexpr qint64 BytesPerStep = 80'000;

QString targetOf(const SampleCopyJob::Item& item)
{
    return item.targetFolder + u'/' + item.name;
}

} // namespace

SampleCopyJob::SampleCopyJob(std::shared_ptr<const SampleDisks> disks, const QList<Item>& items, Hooks hooks)
    : title(items.size() == 1 ? items.first().name : u"%1 items"_s.arg(items.size()))
    , m_disks(std::move(disks))
    , m_hooks(std::move(hooks))
{
    for (const Item& item : items)
        plan(item);
}

void SampleCopyJob::start()
{
    state.set(State::Running);
    m_timer.start(this, StepInterval, [this] { step(); });
}

void SampleCopyJob::cancel()
{
    if (hasEnded())
        return;
    m_timer.stop();
    m_target.reset();
    state.set(State::Cancelled);
}

double SampleCopyJob::progress() const
{
    // A job of empty files or bare folders has a total of 0: the max avoids dividing by it, and
    // the finished state still gives 1.
    return state() == State::Finished ? 1 : double(m_doneBytes()) / double(std::max<qint64>(m_totalBytes, 1));
}

QString SampleCopyJob::statusText() const
{
    switch (state()) {
    case State::Waiting:
        return u"Waiting"_s;
    case State::Running:
        return u"%1 of %2"_s.arg(stringWithByteCount(quint64(m_doneBytes())),
                                 stringWithByteCount(quint64(m_totalBytes)));
    case State::Finished:
        return m_skippedCount == 0 ? u"Finished"_s : u"Finished, %1 skipped"_s.arg(m_skippedCount);
    default:
        return u"Cancelled"_s;
    }
}

void SampleCopyJob::plan(const Item& item)
{
    // A folder is queued before its children, so its turn to be created comes before theirs. Links
    // inside it are left out, which also keeps the recursion from going in circles.
    m_items.push_back(item);
    const QFileInfo source(item.source);
    if (!source.isDir()) {
        m_totalBytes += source.size();
    } else if (SampleDisks::isPlainName(item.name) && m_disks->contains(item.source)) {
        const auto everything = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
        for (const QFileInfo& child : QDir(item.source).entryInfoList(everything))
            plan({child.filePath(), targetOf(item), child.fileName()});
    }
}

/// The timer is armed only afterwards, because a step may wait for the user's answer.
void SampleCopyJob::step()
{
    if (m_target) {
        copyChunk();
    } else if (m_items.empty()) {
        state.set(State::Finished);
    } else {
        m_current = m_items.front();
        m_items.pop_front();
        begin(m_current);
    }
    if (!hasEnded())
        m_timer.start(this, StepInterval, [this] { step(); });
}

void SampleCopyJob::begin(const Item& item)
{
    const QFileInfo target(targetOf(item));
    if (!SampleDisks::isPlainName(item.name))
        return fail(item, u"Its name is not allowed."_outside);
    if (!m_disks->contains(item.source))
        return fail(item, u"It is gone, or lies outside the sample's own folders."_outside);
    // QSaveFile writes through a link to the file behind it, so a link in the target's place is
    // refused.
    if (!m_disks->contains(item.targetFolder) || target.isSymLink())
        return fail(item, u"The folder that it should go to is gone, or is not one of the sample's own."_outside);

    if (QFileInfo(item.source).isDir())
        return m_hooks.createFolder(target.filePath());
    if (target.exists() && !mayReplace(item))
        return;

    m_source.close();
    m_source.setFileName(item.source);
    m_target.emplace(target.filePath());
    if (!m_source.open(QIODevice::ReadOnly))
        fail(item, m_source.errorString());
    else if (!m_target->open(QIODevice::WriteOnly))
        fail(item, m_target->errorString());
}

bool SampleCopyJob::mayReplace(const Item& item)
{
    if (m_replacesAll)
        return true;

    const OLFileExistsAnswer answer =
        m_hooks.fileExists.callOr(OLFileExistsAnswer::Cancel, u"Replace the file?"_outside,
                                  u"There is already a file named \"%1\" in that folder."_s.arg(item.name));
    m_replacesAll = answer == OLFileExistsAnswer::ReplaceAll;
    if (answer == OLFileExistsAnswer::Cancel)
        cancel();
    else if (answer == OLFileExistsAnswer::Skip)
        skip(item);
    // The job can also be cancelled while the question is open, so the answer alone does not
    // decide.
    return !hasEnded() && answer != OLFileExistsAnswer::Skip;
}

void SampleCopyJob::copyChunk()
{
    const QByteArray chunk = m_source.read(BytesPerStep);
    if (m_source.error() != QFile::NoError)
        return fail(m_current, m_source.errorString());
    // The commit comes with the last chunk, once write and flush have succeeded: 190,000 bytes go
    // out as 80,000, 80,000 and 30,000, and the third step commits. An empty file passes here
    // once, with an empty chunk.
    if (m_target->write(chunk) != chunk.size() || !m_target->flush() || (m_source.atEnd() && !m_target->commit()))
        return fail(m_current, m_target->errorString());

    m_doneBytes.set(m_doneBytes() + chunk.size());
    if (m_source.atEnd()) {
        m_target.reset();
        m_hooks.didCopyFile(targetOf(m_current));
    }
}

void SampleCopyJob::fail(const Item& item, const QString& reason)
{
    const QString message = u"\"%1\" was not copied. %2"_s.arg(item.name, reason);
    // Destroying an uncommitted QSaveFile discards what was written and leaves an existing target
    // untouched.
    m_target.reset();
    const OLFileErrorAnswer answer =
        m_hooks.fileError.callOr(OLFileErrorAnswer::Cancel, u"Could not copy"_s, message, !m_items.empty());
    if (answer == OLFileErrorAnswer::Skip)
        skip(item);
    else
        cancel();
}

void SampleCopyJob::skip(const Item& item)
{
    ++m_skippedCount;
    // The whole size is added even if some chunks were already counted, so the sum is capped at
    // the total.
    m_doneBytes.set(std::min(m_doneBytes() + QFileInfo(item.source).size(), m_totalBytes));
}

} // namespace ol::sample
