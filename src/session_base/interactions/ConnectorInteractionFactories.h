/*
 * Provides two bases for factories of user interactions. One stores a view model factory and a
 * message box factory and leaves the making to derived classes. The other is complete: it takes
 * the member function that makes the view model as a template argument, and wraps the result in an
 * object that does nothing but own it.
 */
#pragma once

#include "ui_base/OLUserInteractions.h"

#include <memory>
#include <utility>

namespace ol {

class OLMessageBoxFactory;

/// Makes the interaction that serves a connector with message boxes.
template <typename ViewModelFactory>
class PromptingUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    PromptingUserInteractionsFactory(ViewModelFactory viewModelFactory,
                                     std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

protected:
    const ViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

/// Makes an interaction that shows nothing, and only keeps a connector alive for its session.
template <typename ViewModelFactory, auto newViewModel>
class HoldingUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    explicit HoldingUserInteractionsFactory(ViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override
    {
        const auto holder = std::make_shared<Holder>();
        holder->viewModel = (m_viewModelFactory.*newViewModel)();
        // Without a view model there is nothing to keep alive, and the caller gets null.
        return holder->viewModel ? holder : nullptr;
    }

private:
    struct Holder : OLUserInteractions {
        // A `shared_ptr<void>` keeps the deleter it was created with, so the view model is
        // destroyed as its own type.
        std::shared_ptr<void> viewModel;
    };

    const ViewModelFactory m_viewModelFactory;
};

} // namespace ol
