#pragma once

#include "foundation/Object.h"
#include "ui_base/OLUserInteractions.h"
#include "ui_base/message_boxes/MessageBoxSlot.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <memory>
#include <utility>

namespace ol {

/// The base of an interaction that answers a connector with message boxes. It holds the connector until after the
/// slots of the derived class have closed their boxes.
class ConnectorPrompts : public Object, public OLUserInteractions {
public:
    ConnectorPrompts(std::shared_ptr<void> viewModel, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

protected:
    const std::shared_ptr<OLMessageBoxFactory>& messageBoxFactory() const { return m_messageBoxFactory; }

    /// A box with an OK button, not yet shown.
    std::shared_ptr<OLMessageBox> newBox(const QString& title, const QString& message) const
    {
        return m_messageBoxFactory->newMessageBoxWithTitle(title, message);
    }

    /// A box whose default button, and no other ending, replies with yes.
    std::shared_ptr<OLMessageBox> newQuestion(const QString& title, const QString& message,
                                              const Callback<void(bool)>& reply) const
    {
        auto box = newBox(title, message);
        box->setMessageBoxCallback([reply](MessageBoxResult result) { reply(result == MessageBoxResult::Default); });
        return box;
    }

private:
    const std::shared_ptr<void> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
