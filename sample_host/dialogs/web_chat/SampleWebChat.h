#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "view_models/dialogs/web_chat/OLWebChatInformUserViewModel.h"
#include "view_models/dialogs/web_chat/OLWebChatViewModel.h"

#include <QVariant>

namespace ol::sample {

/// A conversation with a partner who answers each message, on a local page that uses the bridge.
class SampleWebChat : public Object, public OLWebChatViewModel {
public:
    explicit SampleWebChat(QString partnerName = u"Tomas Lind"_s);

    /// A message from the partner.
    void receive(const QString& text);

    void windowDidChangeKey(bool isKey) override;
    /// The page follows its view's appearance by itself.
    void windowDidChangeEffectiveAppearance(bool) override {}

    const std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel =
        std::make_shared<OLWebChatInformUserViewModel>();
    /// Messages that arrived while the user was not looking.
    Observable<int> unreadCount;
    /// Turn it off, before the page loads, where there is no partner list to invite from.
    bool offersInvitations = true;

private:
    void didConstruct() override;
    QVariant handlePageCall(const QString& name, const QVariantList& arguments);
    void post(const QVariantMap& message);
    void postFile(const QUrl& file, const std::optional<QByteArray>& thumbnailPng);
    void addMembers(const QList<quint64>& accountIds);

    const QString m_partnerName;
    QVariantList m_messages;
    QList<QUrl> m_files;
    QList<quint64> m_invitedIds;
    bool m_isKey = false;
    Timer m_reply;
};

} // namespace ol::sample
