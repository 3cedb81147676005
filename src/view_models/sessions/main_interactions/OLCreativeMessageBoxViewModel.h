#pragma once

#include "foundation/Callback.h"
#include "view_models/sessions/main_interactions/DelegatingViewModel.h"

#include <QString>

#include <memory>

namespace ol {

/// A marketing message in a box. Dismissing it runs no action.
struct OLCreativeMessageBoxData {
    struct Button {
        /// A button without a title is left out, but for the default button, which then reads "OK".
        QString title;
        Callback<void()> action;
    };

    QString title;
    QString text;
    Button defaultButton;
    Button alternateButton;
    Button otherButton;
    Button miscellaneousButton;
};

class OLCreativeMessageBoxDelegate {
public:
    virtual ~OLCreativeMessageBoxDelegate() = default;

    /// Takes the place of the box that is open.
    virtual void showMessageBoxWithCreativeMessageBoxData(const OLCreativeMessageBoxData& data) = 0;
};

using OLCreativeMessageBoxViewModel = DelegatingViewModel<OLCreativeMessageBoxDelegate>;

struct OLCreativeMessageBoxViewModelFactory {
    Callback<std::shared_ptr<OLCreativeMessageBoxViewModel>()> newCreativeMessageBoxViewModel;
};

} // namespace ol
