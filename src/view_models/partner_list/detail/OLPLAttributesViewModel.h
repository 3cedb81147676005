#pragma once

#include "foundation/Observable.h"

#include <QList>
#include <QString>

#include <memory>

namespace ol {

class OLPLAttributeEntryViewModel {
public:
    virtual ~OLPLAttributeEntryViewModel() = default;

    /// Whoever may manage the attributes can edit it in place.
    Observable<QString> name;
    /// Only shown. Empty when the item has no value for the attribute.
    Observable<QString> value;
};

/// The custom attributes of an item.
class OLPLAttributesViewModel {
public:
    virtual ~OLPLAttributesViewModel() = default;

    virtual void configureAttributes() = 0;

    Observable<QList<std::shared_ptr<OLPLAttributeEntryViewModel>>> entries;
    Observable<bool> isManagePartnerAttributesAllowed;
    Observable<bool> hasPartnerAttributes;
};

} // namespace ol
