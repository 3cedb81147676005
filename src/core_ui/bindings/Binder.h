#pragma once

#include "core_ui/bindings/Editing.h"
#include "core_ui/bindings/Handler.h"
#include "core_ui/bindings/TwoWay.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"

#include <QStringList>

#include <algorithm>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QWidget;

namespace ol {

class OLImageView;

/// The base of all controllers: it joins widgets to view models.
///
/// A `Reader` is an Observable, a function of Observables or a constant. A handler is a lambda or a pointer to a
/// member of the controller. Nothing needs undoing: a binding ends with the controller or with its widget, and
/// the controller is held while one runs, so lambdas may capture `this`.
class Binder : public Object {
public:
    // From the model to a widget.

    void bindText(QLabel* label, Reader<QString> text);
    void bindText(QAbstractButton* button, Reader<QString> title);
    /// For a field that only shows.
    void bindReadOnlyText(QLineEdit* field, Reader<QString> text);
    void bindReadOnlyText(QPlainTextEdit* area, Reader<QString> text);
    /// Hides the label while the text is empty.
    void bindTextOrHide(QLabel* label, Reader<QString> text);
    void bindPlaceholder(QLineEdit* field, Reader<QString> text);
    void bindToolTip(QWidget* widget, Reader<QString> text);
    void bindEnabled(QWidget* widget, Reader<bool> enabled);
    void bindEnabled(QAction* action, Reader<bool> enabled);
    void bindDisabled(QWidget* widget, Reader<bool> disabled);
    void bindVisible(QWidget* widget, Reader<bool> visible);
    void bindVisible(QAction* action, Reader<bool> visible);
    void bindHidden(QWidget* widget, Reader<bool> hidden);
    void bindIcon(QAbstractButton* button, Reader<QIcon> icon);
    void bindIcon(OLImageView* view, Reader<QIcon> icon);
    /// From 0 to 1.
    void bindProgress(QProgressBar* bar, Reader<double> fraction);
    /// Keeps what is typed in an editable box.
    void bindItems(QComboBox* box, Reader<QStringList> items);

    /// Any other property: `bind(dot, model.color, &OLColoredCircleView::setColor)`, or with a lambda that
    /// takes the value.
    template <class Widget, class Read, class Apply>
    void bind(Widget* widget, Read&& read, Apply apply)
    {
        endWith(widget, observe(this, std::forward<Read>(read), detail::boundTo(widget, std::move(apply))));
    }

    // Both ways. Each edit by the user is requested of the model, and the control then shows what the model
    // holds, also after a refusal. A control that shows the value already is left alone.

    void bindText(QLineEdit* field, TwoWay<QString> text);
    void bindText(QPlainTextEdit* area, TwoWay<QString> text);
    /// For an editable box.
    void bindText(QComboBox* box, TwoWay<QString> text);
    void bindChecked(QAbstractButton* button, TwoWay<bool> checked);
    void bindIndex(QComboBox* box, TwoWay<int> index);
    void bindValue(QAbstractSlider* slider, TwoWay<int> value);
    void bindValue(QSpinBox* field, TwoWay<int> value);

    /// Keeps the typed text, whatever the model does, and writes it when editing ends or a button is pressed.
    void bindTextOnCommit(QLineEdit* field, TwoWay<QString> text);

    /// Likewise, through a formatter. A rejected text gives way to the model's value.
    template <class T>
    void bindFormatted(QLineEdit* field, std::type_identity_t<TwoWay<T>> value, FieldFormatter<T> formatter)
    {
        bindTextOnCommit(field, {[value, formatter] { return formatter.format(value.read()); },
                                 [value, formatter](const QString& text) {
                                     if (const std::optional<T> parsed = formatter.parse(text))
                                         value.write(*parsed);
                                 }});
    }

    /// Radio buttons, or other checkable ones, that stand for values; none is on for any other value:
    /// `bindChoice<Mode>({ { control, Mode::Control }, { files, Mode::Files } }, model.mode)`.
    template <class T>
    void bindChoice(const std::vector<std::pair<QAbstractButton*, T>>& choices, TwoWay<T> value)
    {
        bindButtonIndex(keysOf(choices), indexAmong(choices, std::move(value)));
    }

    /// Fills the box: `bindChoice<Quality>(box, { { IDS_FAST, Quality::Fast }, ... }, model.quality)`.
    template <class T>
    void bindChoice(QComboBox* box, const std::vector<std::pair<QString, T>>& choices, TwoWay<T> value)
    {
        bindItems(box, keysOf(choices));
        bindIndex(box, indexAmong(choices, std::move(value)));
    }

    // From a widget to the controller.

    /// The handler finds all typed text written.
    template <class Handler>
    void onClick(QAbstractButton* button, Handler handler)
    {
        connectClick(button, detail::tiedTo(this, std::move(handler)));
    }

    template <class Handler>
    void onClick(QAction* action, Handler handler)
    {
        connectClick(action, detail::tiedTo(this, std::move(handler)));
    }

    /// Return in the field. The handler finds all typed text written.
    template <class Handler>
    void onReturn(QLineEdit* field, Handler handler)
    {
        connectReturn(field, detail::tiedTo(this, std::move(handler)));
    }

    /// Any signal. The handler takes as many of its leading arguments as it likes.
    template <class Sender, class... Args, class Handler>
    QMetaObject::Connection on(std::type_identity_t<Sender>* sender, void (Sender::*signal)(Args...), Handler handler)
    {
        return QObject::connect(sender, signal, this,
                                detail::slotFor(this, detail::tiedTo(this, std::move(handler)),
                                                static_cast<std::tuple<Args...>*>(nullptr)));
    }

private:
    template <class Key, class T>
    static QList<Key> keysOf(const std::vector<std::pair<Key, T>>& choices)
    {
        QList<Key> keys;
        for (const auto& choice : choices)
            keys.append(choice.first);
        return keys;
    }

    template <class Key, class T>
    static TwoWay<int> indexAmong(const std::vector<std::pair<Key, T>>& choices, TwoWay<T> value)
    {
        return {[choices, value] {
                    const T current = value.read();
                    const auto found = std::find_if(choices.begin(), choices.end(),
                                                    [&](const auto& choice) { return choice.second == current; });
                    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
                },
                [choices, value](int index) { value.write(choices.at(index).second); }};
    }

    void endWith(QObject* widget, Subscription subscription);
    /// Shows the model's value now and on each change; gives the function to call with a user's edit.
    template <class T>
    std::function<void(T)> link(QObject* widget, TwoWay<T> model, std::function<void(const T&)> show);

    void bindButtonIndex(const QList<QAbstractButton*>& buttons, TwoWay<int> index);
    void connectClick(QAbstractButton* button, std::function<void()> handler);
    void connectClick(QAction* action, std::function<void()> handler);
    void connectReturn(QLineEdit* field, std::function<void()> handler);
};

} // namespace ol
