#pragma once

#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"

namespace ol::sample {

/// Adds a button that has `viewModel` speak to its delegate. `tell` gets the delegate, for as long as there is one.
template <typename ViewModel, typename Tell>
void offer(SampleOutsideEvents& events, OutsideEvent::Group group, const QString& title,
           const std::shared_ptr<ViewModel>& viewModel, Tell tell)
{
    events.add({group, title, [weak = std::weak_ptr(viewModel), tell] {
                    const auto speaker = weak.lock();
                    if (const auto delegate = speaker ? speaker->delegate.lock() : nullptr)
                        tell(*delegate);
                }});
}

/// A function that makes a `ViewModel` from `arguments`, and has `offerEvents` add its buttons.
template <typename ViewModel, typename OfferEvents, typename... Arguments>
auto offering(SampleOutsideEvents* events, OfferEvents offerEvents, Arguments... arguments)
{
    return [held = sharedFrom(events), offerEvents, arguments...] {
        auto viewModel = make<ViewModel>(arguments...);
        offerEvents(*held, viewModel);
        return viewModel;
    };
}

} // namespace ol::sample
