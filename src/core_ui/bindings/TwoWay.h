#pragma once

#include "foundation/Observable.h"

#include <concepts>
#include <functional>
#include <optional>

namespace ol {

/// The model's end of a two-way binding. Any of these converts to one:
///
///     viewModel->name                                                  // an Observable
///     [this] { return item() ? &item()->name : nullptr; }              // a path through what may be replaced
///     { [this] { return !muted(); }, [this](bool on) { setMuted(!on); } }  // a getter and a setter
template <class T>
struct TwoWay {
    /// The observable must outlive the binding; else use a path.
    TwoWay(Observable<T>& observable)
        : TwoWay([&observable] { return &observable; })
    {
    }

    /// While the path gives null, the control shows `T{}` and edits go nowhere.
    template <class Path>
    requires std::convertible_to < std::invoke_result_t<const Path&>, Observable<T>
    * > TwoWay(Path path)
        : read([path] {
            const Observable<T>* observable = path();
            return observable ? observable->get() : T{};
        })
    , write([path](const T& value) {
        if (Observable<T>* observable = path())
            observable->request(value);
    })
    {
    }

    TwoWay(Reader<T> getter, std::function<void(const T&)> setter)
        : read(std::move(getter))
        , write(std::move(setter))
    {
    }

    Reader<T> read;
    std::function<void(const T&)> write;
};

/// Turns a value into a field's text and back. `parse` rejects a text by giving nothing.
template <class T>
struct FieldFormatter {
    std::function<QString(const T&)> format;
    std::function<std::optional<T>(const QString&)> parse;
};

} // namespace ol
