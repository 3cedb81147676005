#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowViewModel.h"

#include <QFile>
#include <QSaveFile>

#include <deque>

namespace ol::sample {

class SampleDisks;

/// Copies files and folders at the pace of a network. A file is replaced only once its copy is whole.
class SampleCopyJob : public Object {
public:
    enum class State { Waiting, Running, Finished, Cancelled };

    /// Both paths are real ones.
    struct Item {
        QString source;
        QString targetFolder;
        QString name;
    };

    /// How the job reaches the window.
    struct Hooks {
        Callback<void(const QString& path)> createFolder;
        Callback<OLFileExistsAnswer(const QString& title, const QString& message)> fileExists;
        Callback<OLFileErrorAnswer(const QString& title, const QString& message, bool isSkipSupported)> fileError;
        Callback<void(const QString& path)> didCopyFile;
    };

    SampleCopyJob(std::shared_ptr<const SampleDisks> disks, const QList<Item>& items, Hooks hooks);

    void start();
    void cancel();

    // These can be observed.
    bool hasEnded() const { return state() == State::Finished || state() == State::Cancelled; }
    double progress() const;
    QString statusText() const;

    const QString title;
    Observable<State> state;

private:
    void plan(const Item& item);
    void step();
    void begin(const Item& item);
    bool mayReplace(const Item& item);
    void copyChunk();
    void fail(const Item& item, const QString& reason);
    void skip(const Item& item);

    const std::shared_ptr<const SampleDisks> m_disks;
    const Hooks m_hooks;
    std::deque<Item> m_items;
    Item m_current;
    QFile m_source;
    std::optional<QSaveFile> m_target;
    qint64 m_totalBytes = 0;
    Observable<qint64> m_doneBytes;
    int m_skippedCount = 0;
    bool m_replacesAll = false;
    Timer m_timer;
};

} // namespace ol::sample
