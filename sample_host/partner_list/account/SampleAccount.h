#pragma once

#include "foundation/Error.h"
#include "foundation/Event.h"
#include "foundation/Observable.h"
#include "foundation/ObservableList.h"
#include "view_models/partner_list/outline/OLPLTreeViewModel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <memory>

namespace ol::sample {

/// A colleague with whom a group is shared.
struct GroupShare {
    enum class Permission { Read, ReadWrite, FullControl };

    quint64 accountId = 0;
    QString name;
    Permission permission = Permission::Read;
};

/// A request for help with a computer.
struct Ticket {
    QString subject;
    QString details;
    bool isUrgent = false;
};

/// One group, computer, contact or service case of the account. Set a value, and every list and pane follows.
struct AccountEntry {
    enum class Kind { Group, Computer, Contact, ContactInvitation, ServiceCase, NearbyComputer };

    Kind kind = Kind::Computer;
    /// Also the `selectionIdentifer` of its item in every tree.
    OLPLItemIdentifier identifier;
    Observable<QString> name;
    Observable<QString> note;
    /// Null for a group, an invitation and a nearby computer.
    Observable<std::shared_ptr<AccountEntry>> group;
    Observable<OLPLItemIndicatorType> presence{OLPLItemIndicatorType::Offline};
    /// Custom attributes, by the identifiers of `SampleAccount::attributes`.
    Observable<QMap<QUuid, QString>> attributes;

    // A computer
    Observable<QString> kestridID; ///< Digits only.
    Observable<QString> password;
    Observable<bool> isAssignedToAccount;
    Observable<bool> hasAlert;
    Observable<QList<Ticket>> tickets;

    // A contact; the address is also that of an invitation, and of a service case's customer
    quint64 accountId = 0;
    Observable<QString> email;

    // A service case
    QString serviceCaseId; ///< Such as "s12-345-678".
    bool isVantorCase = false;
    Observable<QString> description;
    Observable<QString> assignee; ///< A name; `SampleAccount::userName` for the user.

    // A group
    Observable<QString> owner; ///< Empty for the user's own. What is in another's group cannot be changed.
    Observable<QList<GroupShare>> shares;

    bool isOnline() const { return presence() > OLPLItemIndicatorType::Offline; }
    bool isEditable() const;
};

using Entry = std::shared_ptr<AccountEntry>;

QStringList pathsOf(const QList<QUrl>& files);

/// The partner list of the sample's user, in memory.
class SampleAccount {
public:
    static inline const QString userName = QStringLiteral("Mara Okafor");

    /// An account with groups, computers, contacts and service cases. One that is simply constructed is empty.
    static std::shared_ptr<SampleAccount> filled();

    ObservableList<Entry> entries;
    Observable<QList<OLPLFilterAttribute>> attributes;

    /// What the list cannot do itself. A host that listens opens the session, the chat or the transfer.
    enum class Action { RemoteControl, RemoteSupport, Presentation, VideoCall, Chat, FileTransfer, SendFiles };
    /// The paths are those of the files to send, and empty for every other action.
    Event<Action, Entry, QStringList> actionRequested;
    /// Posts `actionRequested`, unless the partner is offline. A chat needs nobody to be online.
    Result<> request(Action action, const Entry& entry, const QStringList& paths = {}) const;

    // Each gives null if there is none.
    Entry entry(const OLPLItemIdentifier& identifier) const;
    Entry entryNamed(const QString& name) const;
    Entry entryOf(const std::shared_ptr<OLPLItemViewModel>& item) const;

    QList<Entry> entriesOfKind(AccountEntry::Kind kind) const;
    QList<Entry> membersOf(const Entry& group) const;

    /// What belongs in a group goes into the user's first one unless another is given; that is made if need be.
    /// A contact gets an account number, and a service case a code and the user as its assignee.
    Entry add(AccountEntry::Kind kind, const QString& name, Entry group = {});
    /// A group goes with its members.
    void remove(const Entry& entry);
    Result<> move(const Entry& entry, const Entry& group);

private:
    int m_lastNumber = 0;
};

} // namespace ol::sample
