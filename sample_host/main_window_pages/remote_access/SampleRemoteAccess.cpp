/*
 * Keeps a list of endpoints, each standing for one of the account's computers, and connects to
 * them through a shared dialer. Endpoints join through `activate`, for four named computers at the
 * start and later on request, and leave when the account no longer has their entry. Each endpoint
 * follows its computer's name and online state, while the dialer drives the connecting state of
 * the whole list.
 */
#include "sample_host/main_window_pages/remote_access/SampleRemoteAccess.h"

#include "sample_host/main_window_pages/remote_control/SampleDialer.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

#include <algorithm>

namespace ol::sample {

namespace {

class Endpoint : public Object, public OLRemoteAccessItemViewModel {
public:
    Endpoint(Entry computer, std::shared_ptr<SampleDialer> dialer)
        : m_computer(std::move(computer))
        , m_dialer(std::move(dialer))
    {
        // Serves as the key of the endpoint: `activate` compares it to find duplicates and
        // `dropDeletedComputers` looks it up in the account. It is therefore set before the
        // endpoint can join the list.
        endpointId = m_computer->identifier;
    }

    void connectRemoteControlWithCompletionHandler(ErrorCompletion completion) override
    {
        m_dialer->dial(m_computer->kestridID(), OLConnectionMode::RemoteControl, completion);
    }

    void connectFileTransferWithCompletionHandler(ErrorCompletion completion) override
    {
        m_dialer->dial(m_computer->kestridID(), OLConnectionMode::FileTransfer, completion);
    }

private:
    void didConstruct() override
    {
        observe(this, m_computer->name, [this](const QString& text) { name.set(text); });
        observe(this, m_computer->presence, [this] { isOnline.set(m_computer->isOnline()); });
    }

    const Entry m_computer;
    const std::shared_ptr<SampleDialer> m_dialer;
};

} // namespace

SampleRemoteAccess::SampleRemoteAccess(std::shared_ptr<SampleAccount> account, std::shared_ptr<SampleDialer> dialer)
    : m_account(std::move(account))
    , m_dialer(std::move(dialer))
{
}

void SampleRemoteAccess::didConstruct()
{
    m_dialer->drive(this, *this);
    // The results are dropped, since nobody is waiting for an answer here. A name that yields no
    // entry adds nothing to the list.
    for (const QString& name :
         {u"Workstation 10"_outside, u"Build server"_outside, u"Workstation 2"_outside, u"Reception PC"_outside})
        activate(m_account->entryNamed(name));
    observeChanges(this, m_account->entries, [this] { dropDeletedComputers(); });
}

void SampleRemoteAccess::abortOutgoingConnection()
{
    m_dialer->abort();
}

void SampleRemoteAccess::activateNewComputer(const OLPLItemIdentifier& identifier, const QString&,
                                             ErrorCompletion resultCallback)
{
    activateLater(identifier, resultCallback);
}

void SampleRemoteAccess::activateComputerFromPartnerlist(const std::shared_ptr<OLPLItemViewModel>& item,
                                                         ErrorCompletion resultCallback)
{
    activateLater(item->selectionIdentifer, resultCallback);
}

void SampleRemoteAccess::activateLater(const OLPLItemIdentifier& identifier, const ErrorCompletion& resultCallback)
{
    // The entry is looked up inside the callback, so `activate` judges the account as it stands
    // when the answer is given. A computer deleted since the request is refused.
    respond(this, [this, identifier, resultCallback] { resultCallback(activate(m_account->entry(identifier))); });
}

std::optional<Error> SampleRemoteAccess::activate(const Entry& computer)
{
    if (!computer || computer->kind != AccountEntry::Kind::Computer)
        return Error{u"The computer could not be added"_outside, u"It is no longer in your partner list."_outside};
    if (std::ranges::count(endpoints(), computer->identifier, &OLRemoteAccessItemViewModel::endpointId) > 0)
        return Error{computer->name() + u" is in the list already"_s,
                     u"Select it there, or add another computer."_outside};

    endpoints.append(make<Endpoint>(computer, m_dialer));
    return std::nullopt;
}

void SampleRemoteAccess::dropDeletedComputers()
{
    // Walks a copy, because removing from `endpoints` while walking the list itself would
    // invalidate the loop.
    for (const auto& endpoint : QList(endpoints())) {
        if (!m_account->entry(endpoint->endpointId))
            endpoints.removeOne(endpoint);
    }
}

} // namespace ol::sample
