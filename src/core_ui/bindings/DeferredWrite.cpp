/*
 * Keeps one list, shared by all fields, of the writes that are still waiting.
 */
#include "core_ui/bindings/DeferredWrite.h"

#include <QList>

#include <utility>

namespace ol {
namespace {

QList<DeferredWrite*>& pendingWrites()
{
    static QList<DeferredWrite*> writes;
    return writes;
}

} // namespace

DeferredWrite::DeferredWrite(QObject* field)
    : QObject(field)
{
}

DeferredWrite::~DeferredWrite()
{
    pendingWrites().removeOne(this);
}

void DeferredWrite::defer(std::function<void()> write)
{
    if (!isPending())
        pendingWrites().append(this);
    m_write = std::move(write);
}

void DeferredWrite::commit()
{
    // Unlisted and emptied before it is called, so a nested commit cannot run the same write
    // twice.
    if (pendingWrites().removeOne(this))
        std::exchange(m_write, nullptr)();
}

void DeferredWrite::commitAll()
{
    // Starts from the front each time, since a write may change the list.
    while (!pendingWrites().isEmpty())
        pendingWrites().first()->commit();
}

} // namespace ol
