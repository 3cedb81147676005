#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ol {

enum class OLMRURemoteControlItemIconType { Contact = 0, ComputerOnline = 1, ComputerOffline = 2, Discovery = 3 };

/// A recent partner, or the entry that stands for the nearby devices.
struct OLMRURemoteControlItem {
    QString name;
    quint64 kestridId = 0;
    OLMRURemoteControlItemIconType iconType = OLMRURemoteControlItemIconType::ComputerOffline;
    bool discovery = false;
    quint64 accountId = 0;
    std::optional<QString> accountPictureURL;

    bool operator==(const OLMRURemoteControlItem&) const = default;
};

/// The partners that the user last connected to, and the text of the field above their list.
class OLMRURemoteControlViewModel {
public:
    using ConnectionStringCallback = Callback<void(const QString& connectionString)>;

    virtual ~OLMRURemoteControlViewModel() = default;

    /// The user has typed. Updates `filteredItemList` before it returns.
    virtual void filterWithString(const QString& text) = 0;
    /// `itemText` is what the list shows for the item, and becomes `displayString`. The nearby-devices entry is passed
    /// too, and should change nothing.
    virtual void selectItem(const OLMRURemoteControlItem& item, const QString& itemText) = 0;
    virtual void deleteItem(const OLMRURemoteControlItem& item) = 0;
    virtual void updateAddPartnerVisibility() = 0;

    // Both get the field's text, and call back with what to connect to: for a partner's name, its identifier.
    virtual void connectRemoteControlWithCallback(ConnectionStringCallback callback,
                                                  const QString& connectionString) = 0;
    virtual void connectFileTransferWithCallback(ConnectionStringCallback callback,
                                                 const QString& connectionString) = 0;

    Observable<QList<OLMRURemoteControlItem>> itemList;
    Observable<QList<OLMRURemoteControlItem>> filteredItemList;
    Observable<std::optional<OLMRURemoteControlItem>> selectedItem;
    /// Setting it replaces the field's text.
    Observable<QString> displayString;

    Observable<bool> addPartnerVisible;
    /// The identifier that could be added to the partner list, or 0.
    Observable<quint64> addPartnerKestridId;
};

struct OLMRURemoteControlViewModelFactory {
    Callback<std::shared_ptr<OLMRURemoteControlViewModel>(const QString& discoveryItemName)>
        newMRURemoteControlViewModelWithDiscoveryItemName;
};

} // namespace ol
