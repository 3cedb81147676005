#include "sample_host/partner_list/detail/SampleItemDetails.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Addresses.h"
#include "foundation/OLIDFormatter.h"
#include "foundation/Strings.h"
#include "sample_host/partner_list/detail/SampleItemRequests.h"
#include "sample_host/partner_list/detail/SampleTickora.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

using Kind = AccountEntry::Kind;

template <typename T>
void follow(QObject* owner, Observable<T>& target, std::type_identity_t<Reader<T>> source)
{
    observe(owner, std::move(source), [&target](const T& value) { target.set(value); });
}

QString presenceText(OLPLItemIndicatorType presence)
{
    switch (presence) {
    case OLPLItemIndicatorType::Online:
        return u"Online"_s;
    case OLPLItemIndicatorType::Away:
        return u"Away"_s;
    case OLPLItemIndicatorType::Busy:
        return u"Busy"_s;
    default:
        return u"Offline"_s;
    }
}

QString statusText(const SampleAccount& account, const Entry& entry)
{
    const QString presence = presenceText(entry->presence()) + u" · "_s;
    switch (entry->kind) {
    case Kind::Group: {
        const qsizetype count = account.membersOf(entry).size();
        const QString members = count == 1 ? u"1 item"_s : u"%1 items"_s.arg(count);
        return entry->owner().isEmpty() ? members : members + u" · Shared by "_s + entry->owner();
    }
    case Kind::ContactInvitation:
        return u"Invited, and has not answered yet"_s;
    case Kind::Contact:
        return presence + entry->email();
    case Kind::ServiceCase:
        return presence + entry->serviceCaseId;
    default:
        return presence + OLIDFormatter::validateID(entry->kestridID());
    }
}

class SampleGeneralDataSource : public Object, public OLPartnerListPopoverGeneralDataSource {
public:
    SampleGeneralDataSource(std::shared_ptr<SampleAccount> account, QList<Entry> entries)
        : m_account(std::move(account))
        , m_entries(std::move(entries))
        , m_entry(m_entries.first())
    {
    }

    void loadInitialAccountPicture() override
    {
        if (const auto delegate = accountPictureDelegate.lock(); delegate && isContact)
            delegate->updateAccountPictureWithAccountId(m_entry->accountId, std::nullopt);
    }

    void requestEditComputerName(const QString& name, OLPLRequestCompletion completion) override
    {
        if (name.trimmed().isEmpty())
            completion(Error{u"The name was not changed"_outside, u"A computer needs a name."_outside});
        else
            save(m_entry->name, name, completion);
    }

    void requestEditServiceCaseName(const QString& name, OLPLRequestCompletion completion) override
    {
        save(m_entry->name, name, completion);
    }

    void requestEditServiceCaseMail(const QString& address, OLPLRequestCompletion completion) override
    {
        save(m_entry->email, address, completion);
    }

    void requestEditServiceCaseDescription(const QString& text, OLPLRequestCompletion completion) override
    {
        save(m_entry->description, text, completion);
    }

protected:
    void didConstruct() override
    {
        if (m_entries.size() > 1) {
            isMultipleItems = true;
            displayName.title.set(u"%1 items"_s.arg(m_entries.size()));
            status.set(u"%1 online"_s.arg(std::ranges::count_if(m_entries, &AccountEntry::isOnline)));
            return;
        }

        isContact = m_entry->kind == Kind::Contact;
        isContactInvitation = m_entry->kind == Kind::ContactInvitation;
        isGroup = m_entry->kind == Kind::Group;
        isServiceCase = m_entry->kind == Kind::ServiceCase;

        follow(this, displayName.title, m_entry->name);
        follow(this, mail.title, m_entry->email);
        follow(this, serviceCaseDescription.title, m_entry->description);
        for (OLPartnerListPopoverText* text : {&displayName, &mail, &serviceCaseDescription})
            follow(this, text->isEditable, [this] { return m_entry->isEditable(); });
        follow(this, status, [this] { return statusText(*m_account, m_entry); });
        follow(this, assignee, m_entry->assignee);
        if (!isGroup && !isContactInvitation)
            follow(this, indicatorType, m_entry->presence);
    }

private:
    static void save(Observable<QString>& field, const QString& text, const OLPLRequestCompletion& completion)
    {
        if (field() != text.trimmed())
            field.set(text.trimmed());
        completion(std::nullopt);
    }

    const std::shared_ptr<SampleAccount> m_account;
    const QList<Entry> m_entries;
    const Entry m_entry;
};

class SampleAttributeEntry : public Object, public OLPLAttributeEntryViewModel {
public:
    SampleAttributeEntry(std::shared_ptr<SampleAccount> account, Entry entry, QUuid attributeId)
        : m_account(std::move(account))
        , m_entry(std::move(entry))
        , m_attributeId(attributeId)
    {
    }

protected:
    void didConstruct() override
    {
        follow(this, value, [this] { return m_entry->attributes().value(m_attributeId); });
        follow(this, name, [this] { return m_account->attributes().value(index()).name; });
        name.setWriteHandler([this](const QString& newName) {
            if (newName.trimmed().isEmpty() || index() < 0)
                return;
            QList<OLPLFilterAttribute> attributes = m_account->attributes();
            attributes[index()].name = newName.trimmed();
            m_account->attributes.set(attributes);
        });
    }

private:
    qsizetype index() const
    {
        const auto& attributes = m_account->attributes();
        const auto found = std::ranges::find(attributes, m_attributeId, &OLPLFilterAttribute::attributeId);
        return found == attributes.end() ? -1 : found - attributes.begin();
    }

    const std::shared_ptr<SampleAccount> m_account;
    const Entry m_entry;
    const QUuid m_attributeId;
};

class SampleAttributesViewModel : public Object, public OLPLAttributesViewModel {
public:
    SampleAttributesViewModel(std::shared_ptr<SampleAccount> account, Entry entry)
        : m_account(std::move(account))
        , m_entry(std::move(entry))
    {
    }

    void configureAttributes() override
    {
        Desktop::current().openURL(Addresses::current().onAccountWebsite(u"custom-fields/"_s));
    }

protected:
    void didConstruct() override
    {
        // A new name alone leaves the entries as they are, so that the field being edited stays.
        observe(this, &SampleAttributesViewModel::attributeIds,
                [this](const QList<QUuid>& ids, const std::optional<QList<QUuid>>& old) {
                    if (ids == old)
                        return;
                    QList<std::shared_ptr<OLPLAttributeEntryViewModel>> list;
                    for (const QUuid& id : ids)
                        list.append(make<SampleAttributeEntry>(m_account, m_entry, id));
                    entries.set(list);
                    hasPartnerAttributes.set(!list.isEmpty());
                });
    }

private:
    QList<QUuid> attributeIds() const
    {
        QList<QUuid> ids;
        for (const OLPLFilterAttribute& attribute : m_account->attributes())
            ids.append(attribute.attributeId);
        return ids;
    }

    const std::shared_ptr<SampleAccount> m_account;
    const Entry m_entry;
};

QList<Entry> entriesOf(const SampleAccount& account, const OLPLItems& items)
{
    QHash<OLPLItemIdentifier, Entry> known;
    for (const Entry& entry : account.entries())
        known.insert(entry->identifier, entry);

    QList<Entry> entries;
    for (const auto& item : items) {
        if (const Entry entry = known.value(item->selectionIdentifer))
            entries.append(entry);
    }
    return entries;
}

} // namespace

std::shared_ptr<OLPartnerListPopoverDataSource>
itemDataSource(const std::shared_ptr<SampleAccount>& account, const QList<Entry>& entries, const DetailOptions& options)
{
    if (entries.isEmpty() || entries.contains(nullptr))
        return nullptr;
    const Entry& entry = entries.first();
    const bool isSingle = entries.size() == 1;

    auto dataSource = std::make_shared<OLPartnerListPopoverDataSource>();
    dataSource->generalDataSource = make<SampleGeneralDataSource>(account, entries);
    if (!isSingle || (entry->kind != Kind::Group && entry->kind != Kind::ContactInvitation)) {
        const auto connection = make<SampleConnectionDataSource>(account, entries);
        dataSource->connectionDataSource = connection;
        dataSource->connectionStateViewModel.set(connection->connectionState);
    }
    if (isSingle && entry->kind != Kind::NearbyComputer)
        dataSource->menuDataSource = std::make_shared<SampleMenuDataSource>(account, entry, options.editSelectedItem);
    if (isSingle && entry->kind == Kind::Computer) {
        dataSource->tickoraViewModel = tickoraViewModel(entry, options.hasTickora);
        dataSource->attributesViewModel = make<SampleAttributesViewModel>(account, entry);
        dataSource->attributesViewModel->isManagePartnerAttributesAllowed.set(options.managesAttributes);
    }
    return dataSource;
}

OLPLDetailViewModelFactory detailViewModelFactory(const std::shared_ptr<SampleAccount>& account)
{
    return {
        [account](const std::shared_ptr<OLPLItemViewModel>& item, Callback<void()> editSelectedItem) {
            return itemDataSource(account, {account->entryOf(item)}, {.editSelectedItem = std::move(editSelectedItem)});
        },
        [account](const OLPLItems& items) { return itemDataSource(account, entriesOf(*account, items)); },
    };
}

OLPLPopoverViewModelFactory popoverViewModelFactory(const std::shared_ptr<SampleAccount>& account)
{
    const auto [forItem, forItems] = detailViewModelFactory(account);
    return {forItem, forItems};
}

} // namespace ol::sample
