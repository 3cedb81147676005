#pragma once

#include <QObject>

#include <functional>

namespace ol {

/// Text that a field has been given and its model not yet. `commitEditing` finds all of these.
class DeferredWrite : public QObject {
public:
    explicit DeferredWrite(QObject* field);
    ~DeferredWrite() override;

    bool isPending() const { return m_write != nullptr; }
    void defer(std::function<void()> write);
    /// Writes, if there is something to write.
    void commit();

    static void commitAll();

private:
    std::function<void()> m_write;
};

} // namespace ol
