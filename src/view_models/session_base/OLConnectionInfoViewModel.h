#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QSize>
#include <QString>

#include <memory>

namespace ol {

/// Facts about a running connection. What is empty is shown as unknown.
class OLConnectionInfoViewModel {
public:
    virtual ~OLConnectionInfoViewModel() = default;

    Observable<QString> partnerName;
    Observable<QString> partnerId;
    Observable<QString> partnerVersion;
    Observable<QString> operatingSystem;
    Observable<QSize> screenSize;
    Observable<QString> encryption;
    Observable<quint64> bytesReceived;
    Observable<quint64> bytesSent;
};

struct OLConnectionInfoViewModelFactory {
    Callback<std::shared_ptr<OLConnectionInfoViewModel>()> newConnectionInfoViewModel;
};

} // namespace ol
