#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace ol::sample {

/// The first visible W in `window` with this text or accessible name, or with any if that is empty.
/// A scene that asks for one that is not there stops the program.
template <class W = QAbstractButton>
W* shownControl(const QWidget* window, const QString& name = {})
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* control = dynamic_cast<W*>(widget);
        if (control && widget->isVisible()
            && (name.isEmpty() || widget->property("text").toString() == name || widget->accessibleName() == name))
            return control;
    }
    qFatal("The scene shows no control named \"%s\"", qUtf8Printable(name));
}

} // namespace ol::sample
