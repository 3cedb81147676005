#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QList>
#include <QString>

#include <memory>

namespace ol {

struct OLDialInNumber {
    QString country;
    QString number;

    bool operator==(const OLDialInNumber&) const = default;
};

/// How to dial in to a conference call.
class OLConferenceCallViewModel {
public:
    virtual ~OLConferenceCallViewModel() = default;

    /// Calls `callback` with the details of the selected numbers, before it returns or later: `callback` may be kept.
    virtual void
    composeInvitation(const Callback<void(const QString& callSubject, const QString& confcall)>& callback) = 0;

    Observable<bool> actionsEnabled;
    Observable<bool> requestFailed;
    /// Empty until the numbers have arrived.
    Observable<QList<OLDialInNumber>> telephoneData;
    Observable<QString> sessionNumber;
    /// Into `telephoneData`, ascending.
    Observable<QList<int>> selectionIndexes;
};

struct OLConferenceCallViewModelFactory {
    Callback<std::shared_ptr<OLConferenceCallViewModel>()> newConferenceCallViewModel;
};

} // namespace ol
