#pragma once

#include "ui_base/message_boxes/OLMessageBox.h"

#include <memory>
#include <utility>

namespace ol {

/// Keeps at most one box of a kind open, and closes it when the slot goes.
/// A box's callback can therefore run while the slot's owner is destroyed, and must not capture that.
class MessageBoxSlot {
public:
    /// A box that is replaced or left behind ends with `closingResult`. For a question, that has to mean no.
    explicit MessageBoxSlot(MessageBoxResult closingResult)
        : m_closingResult(closingResult)
    {
    }
    ~MessageBoxSlot() { close(); }
    Q_DISABLE_COPY_MOVE(MessageBoxSlot)

    void show(const std::shared_ptr<OLMessageBox>& box)
    {
        // The former box goes last, since its answer may bring yet another.
        const auto former = std::exchange(m_box, box);
        box->showMessageBox();
        closeMessageBox(former, m_closingResult);
    }

    void close() { closeMessageBox(std::exchange(m_box, {}), m_closingResult); }

private:
    const MessageBoxResult m_closingResult;
    std::weak_ptr<OLMessageBox> m_box;
};

} // namespace ol
