/*
 * Turns service case and sign-in events into system notifications, and clicks on those into
 * actions. Both kinds share a base class that asks the notification center what is already
 * delivered, removes what concerns the same subject and then delivers the new one. The derived
 * classes decide what counts as the same subject and what a click does. A clicked service case
 * goes to its view model, while a clicked sign-in opens the account preferences.
 */
#include "sessions/main_interactions/OLPLNotificationUserInteractions.h"

#include "foundation/CommonTexts.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sessions/main_interactions/MainInteractionTexts.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/ServeViewModel.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"
#include "ui_base/pictures/OLAccountPictureLoader.h"

namespace ol {
namespace {

constexpr int notificationPictureSize = 64;

/// Keeps one notification for each subject, and takes one away when it is clicked.
class NotifyingUserInteractions : public Object, public OLUserInteractions, public OLUserNotificationDelegate {
protected:
    explicit NotifyingUserInteractions(std::shared_ptr<OLUserNotificationCenter> userNotificationCenter)
        : m_userNotificationCenter(std::move(userNotificationCenter))
    {
    }

    // Asked about each notification the center reports as delivered. Those can come from another
    // class, so an implementation must be able to tell its own from the rest.
    virtual bool haveSameSubject(const OLUserNotification& one, const OLUserNotification& other) const = 0;
    // Runs only for a click on the contents, and before the notification is removed from the
    // center.
    virtual void didClick(const OLUserNotification& notification) = 0;

    void deliver(const OLUserNotification& notification)
    {
        // The delivered list comes through a completion handler, which may run after this method
        // has returned. The notification is therefore captured by value, and the weak callback
        // drops the work, delivery included, if this object is gone by then.
        m_userNotificationCenter->getDeliveredNotificationsWithCompletionHandler(
            weakCallback(this, [this, notification](const QList<OLUserNotification>& delivered) {
                // The list was fetched before the new notification is delivered, so the loop
                // cannot meet the new one. It does not stop at the first match: if two earlier
                // ones share the subject, both go.
                for (const OLUserNotification& earlier : delivered) {
                    if (haveSameSubject(earlier, notification))
                        m_userNotificationCenter->removeDeliveredNotification(earlier);
                }
                // The weak reference brings a later click back to didActivate without keeping this
                // object alive.
                m_userNotificationCenter->deliver(notification, weakFrom(this));
            }));
    }

private:
    void didActivate(OLUserNotificationCenter& center, OLUserNotificationActionIdentifiers action,
                     const OLUserNotification& notification) override
    {
        // Other actions are ignored and leave the notification in place.
        if (action != OLUserNotificationActionIdentifiers::contentsClicked)
            return;
        didClick(notification);
        center.removeDeliveredNotification(notification);
    }

    const std::shared_ptr<OLUserNotificationCenter> m_userNotificationCenter;
};

QString titleFor(OLPLServiceCaseNotificationType type)
{
    using enum OLPLServiceCaseNotificationType;
    // There is no default label, so a compiler can warn when an enumerator has no case. A value
    // without a case gets the application title after the switch.
    switch (type) {
    case Assigned:
        return L10nGlobal::IDS_SERVICECASE_NOTIFICATION_ASSIGNED;
    case AssignedOnline:
        return L10nGlobal::IDS_SERVICECASE_NOTIFICATION_ASSIGNED_ONLINE;
    case Created:
        return L10nGlobal::IDS_SERVICECASE_NOTIFICATION_CREATED;
    case CreatedOnline:
        return L10nGlobal::IDS_SERVICECASE_NOTIFICATION_CREATED_ONLINE;
    case Online:
        return L10nGlobal::IDS_SERVICECASE_NOTIFICATION_ONLINE;
    }
    return L10nGlobal::IDS_ORVALINK_TITLE;
}

class OLPLServiceCaseNotificationUserInteractions final : public NotifyingUserInteractions,
                                                          public OLPLServiceCaseNotificationDelegate {
public:
    OLPLServiceCaseNotificationUserInteractions(std::shared_ptr<OLPLServiceCaseNotificationViewModel> viewModel,
                                                std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
                                                std::shared_ptr<OLPLSelectionMediator> plSelectionMediator)
        : NotifyingUserInteractions(std::move(userNotificationCenter))
        , m_viewModel(std::move(viewModel))
        , m_plSelectionMediator(std::move(plSelectionMediator))
    {
    }

    void showNotificationWithType(OLPLServiceCaseNotificationType type, const QString& serviceCaseId,
                                  const QString& endCustomerName, const QString& description,
                                  const QString& identifier) override
    {
        // The case id stands in for a missing customer name. Both choices are const QString
        // lvalues, so the reference binds to a parameter and copies nothing.
        const QString& name = endCustomerName.isEmpty() ? serviceCaseId : endCustomerName;
        // With no customer name, id "S1" and description "No sound", the template receives "S1"
        // and "No sound". Without the description the text is just "S1".
        const QString text =
            description.isEmpty() ? name : L10nGlobal::IDS_SERVICECASE_NOTIFICATION_NAME_AND_DESC_P2(name, description);
        // The identifier does two jobs later: haveSameSubject compares it, and didClick passes it
        // to the view model.
        deliver({.title = titleFor(type), .informativeText = text, .identifier = identifier});
    }

    void selectServiceCaseInPartnerListWithIdentifier(const QString& identifier) override
    {
        // A click does not come here directly. didClick only tells the view model, and this
        // delegate method is what carries a selection on to the partner list.
        m_plSelectionMediator->selectPLItemWithIdentifier(identifier);
    }

private:
    bool haveSameSubject(const OLUserNotification& one, const OLUserNotification& other) const override
    {
        // Title and text are left out of the comparison, so a case that is announced first as
        // created and later as assigned shows only the later notice, provided the identifier is
        // the same.
        return one.identifier == other.identifier;
    }

    void didClick(const OLUserNotification& notification) override
    {
        m_viewModel->selectServiceCaseWithIdentifier(notification.identifier);
    }

    const std::shared_ptr<OLPLServiceCaseNotificationViewModel> m_viewModel;
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
};

class OLPLSignInNotificationUserInteractions final : public NotifyingUserInteractions,
                                                     public OLPLSignInNotificationDelegate {
public:
    // The picture loader factory is used just once, to make the loader, and is not kept. It may be
    // null: there is then no loader, and notifications go out without a picture.
    OLPLSignInNotificationUserInteractions(std::shared_ptr<OLPLSignInNotificationViewModel> viewModel,
                                           std::shared_ptr<OLUserNotificationCenter> userNotificationCenter,
                                           const std::shared_ptr<OLAccountPictureLoaderFactory>& pictureLoaderFactory,
                                           std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : NotifyingUserInteractions(std::move(userNotificationCenter))
        , m_viewModel(std::move(viewModel))
        , m_preferencesMediator(std::move(preferencesMediator))
        , m_pictureLoader(pictureLoaderFactory ? pictureLoaderFactory->newAccountPictureLoader() : nullptr)
    {
    }

    void showNotificationWithName(const QString& name, quint64 accountId,
                                  const std::optional<QString>& accountPictureURL) override
    {
        // The identifier is left at its default, which is the same for each sign-in. The
        // comparison in haveSameSubject depends on that.
        OLMutableUserNotification notification{.title = L10nGlobal::IDS_ORVALINK_TITLE, .informativeText = name};
        if (m_pictureLoader) {
            notification.contentImageURL = m_pictureLoader->accountPictureFileURLWithAccountId(
                accountId, accountPictureURL, notificationPictureSize);
        }
        deliver(notification);
    }

private:
    /// The text alone will not do: a service case can read as nothing but its customer's name.
    bool haveSameSubject(const OLUserNotification& one, const OLUserNotification& other) const override
    {
        // Two sign-ins under one name agree in all three fields, so the later replaces the
        // earlier. The picture and the account id play no part.
        return one.informativeText == other.informativeText && one.title == other.title
               && one.identifier == other.identifier;
    }

    void didClick(const OLUserNotification&) override
    {
        // The notification is not needed, as each sign-in leads to the same pane.
        m_preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::Account);
    }

    const std::shared_ptr<OLPLSignInNotificationViewModel> m_viewModel;
    const std::shared_ptr<OLPreferencesMediator> m_preferencesMediator;
    const std::shared_ptr<OLAccountPictureLoader> m_pictureLoader;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLPLServiceCaseNotificationUserInteractionsFactory::newUserInteraction()
{
    // The services are copied into the interaction, so the factory keeps its own and can build
    // another.
    return serve<OLPLServiceCaseNotificationUserInteractions>(
        m_viewModelFactory.newPLServiceCaseNotificationViewModel(), m_userNotificationCenter, m_plSelectionMediator);
}

std::shared_ptr<OLUserInteractions> OLPLSignInNotificationUserInteractionsFactory::newUserInteraction()
{
    return serve<OLPLSignInNotificationUserInteractions>(m_viewModelFactory.newPLSignInNotificationViewModel(),
                                                         m_userNotificationCenter, m_accountPictureLoaderFactory,
                                                         m_preferencesMediator);
}

} // namespace ol
