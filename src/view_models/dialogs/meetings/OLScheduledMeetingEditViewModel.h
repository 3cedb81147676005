#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>

namespace ol {

/// How the participants of a meeting hear one another.
enum class OLConferenceMode { Computer = 0, Phone = 1, ComputerAndPhone = 2 };

/// Whose dial-in numbers a meeting by phone uses.
enum class OLPhoneConferenceMode { Provided = 0, Custom = 1 };

/// A draft of one scheduled meeting. Nothing is stored until `commitChanges`.
class OLScheduledMeetingEditViewModel {
public:
    virtual ~OLScheduledMeetingEditViewModel() = default;

    virtual void commitChanges() = 0;

    Observable<QString> subject;
    Observable<QString> password;
    Observable<QDateTime> startDate;
    Observable<QDateTime> endDate;
    /// The zone in which start and end are shown and typed. The host keeps it in step with `timezoneName`.
    Observable<QTimeZone> timeZone;
    /// What the user chooses, such as "Europe/Lisbon".
    Observable<QString> timezoneName;
    Observable<bool> recurring;

    Observable<bool> conferenceConfigurationHidden;
    Observable<OLConferenceMode> conferenceMode;
    Observable<OLPhoneConferenceMode> phoneConferenceMode;
    /// The user's own dial-in details.
    Observable<QString> conferenceDataText;

    Observable<bool> addToCalendarHidden;
    Observable<bool> shouldAddToCalendar;
};

struct OLScheduledMeetingEditViewModelFactory {
    Callback<std::shared_ptr<OLScheduledMeetingEditViewModel>()> newScheduledMeetingEditViewModel;
};

} // namespace ol
