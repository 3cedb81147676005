#pragma once

#include "partner_list/outline/ItemIcons.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QIcon>
#include <QString>

#include <optional>

namespace ol {

/// Turns an item's outline value into what its row shows and edits, and typed text back into a value.
class OLPartnerListOutlineViewItemFormatter {
public:
    struct AttributedString {
        QString text;
        QIcon attachment; ///< Stands after the text.
    };

    static AttributedString attributedStringForObjectValue(const OLPLOutlineValue& value, bool emphasized)
    {
        return {value.displayString.value_or(QString()), groupIcon(value.groupIconType, emphasized)};
    }

    /// Remembers the value that editing starts from.
    std::optional<QString> editingStringForObjectValue(const OLPLOutlineValue& value)
    {
        m_objectValue = value;
        return value.editString;
    }

    /// An unchanged text gives back the value that editing started from.
    OLPLOutlineValue getObjectValue(const QString& typed) const
    {
        return m_objectValue.editString == typed ? m_objectValue : OLPLOutlineValue{.editString = typed};
    }

private:
    OLPLOutlineValue m_objectValue;
};

} // namespace ol
