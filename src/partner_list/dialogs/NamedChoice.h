#pragma once

#include "core_ui/bindings/Binder.h"

#include <optional>

namespace ol {

/// Lists the `name` of each choice in the box, and keeps it on the one whose `identifier` is that of `selected`.
template <class Choice>
void bindNamedChoice(Binder& binder, QComboBox* box, const Observable<QList<Choice>>& choices,
                     Observable<std::optional<Choice>>& selected)
{
    binder.bindItems(box, [&choices] {
        QStringList names;
        for (const Choice& choice : choices())
            names.append(choice.name);
        return names;
    });

    const auto selectedIndex = [&choices, &selected] {
        const QList<Choice>& all = choices();
        const auto found = selected() ? std::ranges::find(all, selected()->identifier, &Choice::identifier) : all.end();
        return found == all.end() ? -1 : int(found - all.begin());
    };
    binder.bindIndex(box, {selectedIndex, [&choices, &selected](int index) { selected.request(choices().at(index)); }});
}

} // namespace ol
