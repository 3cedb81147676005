#pragma once

#include "core_ui/bindings/TwoWay.h"
#include "core_ui/controls/Controls.h"

#include <QRegularExpressionValidator>

namespace ol {

/// Port 0 is an empty field.
inline FieldFormatter<int> portFormatter()
{
    return {.format = [](int port) { return port == 0 ? QString() : QString::number(port); },
            .parse = [](const QString& text) { return std::optional(text.toInt()); }};
}

namespace ui {

/// Takes up to five digits. Whether they make a port is for the view model to say.
inline QLineEdit* portField()
{
    QLineEdit* field = withWidth(textField(), 80);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), field));
    return field;
}

} // namespace ui
} // namespace ol
