#pragma once

#include "foundation/Callback.h"
#include "view_models/dialogs/sms_invitation/OLCountryCodePickerItem.h"

#include <QList>

#include <memory>

class QWidget;

namespace ol {

class OLPopover;

/// Lets the user search a list of countries and choose one. Its popover closes when it goes.
class OLCountryCodePicker {
public:
    using ChoiceCallback = Callback<void(const OLCountryCodePickerItem&)>;

    OLCountryCodePicker() = default;
    ~OLCountryCodePicker();
    Q_DISABLE_COPY_MOVE(OLCountryCodePicker)

    /// Opens below `sender`. `callback` is not called unless a country is chosen.
    void showCountries(const QList<OLCountryCodePickerItem>& countries, QWidget* sender, ChoiceCallback callback);
    void close();

private:
    std::weak_ptr<OLPopover> m_popover;
};

} // namespace ol
