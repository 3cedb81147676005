/*
 * Lets a test decide when, and in which order, account pictures arrive. One object is both the
 * factory and the loader: each request is stored with its callback, and the test later answers by
 * account.
 */
#pragma once

#include "ui_base/pictures/OLAccountPictureLoader.h"

#include <QList>

#include <algorithm>

namespace ol::test {

/// An account-picture loader that keeps each request until the test answers it.
struct HeldPictures : OLAccountPictureLoaderFactory,
                      OLAccountPictureLoader,
                      std::enable_shared_from_this<HeldPictures> {
    struct Request {
        quint64 accountId;
        std::optional<QString> baseURL;
        int size;
        ReturnCallback answer;
    };

    // Needs the object to be owned by a shared_ptr; otherwise shared_from_this() throws.
    std::shared_ptr<OLAccountPictureLoader> newAccountPictureLoader() override { return shared_from_this(); }

    void loadAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& baseURL, int size,
                                         ReturnCallback answer) override
    {
        requests.append({accountId, baseURL, size, std::move(answer)});
    }

    std::optional<QUrl> accountPictureFileURLWithAccountId(quint64, const std::optional<QString>&, int) override
    {
        return {};
    }

    bool asked(quint64 accountId) const
    {
        return std::any_of(requests.cbegin(), requests.cend(),
                           [accountId](const Request& request) { return request.accountId == accountId; });
    }

    /// Answers the latest request for the account.
    void answer(quint64 accountId, const QImage& picture) const
    {
        // Searches from the newest request backwards. The request stays in the list, so a second
        // answer for the account calls the same callback again, and an account nobody asked for is
        // passed over silently.
        const auto latest = std::find_if(requests.crbegin(), requests.crend(), [accountId](const Request& request) {
            return request.accountId == accountId;
        });
        if (latest != requests.crend())
            latest->answer({picture});
    }

    QList<Request> requests;
};

} // namespace ol::test
