#pragma once

#include "foundation/Callback.h"
#include "foundation/Object.h"

#include <QImage>
#include <QSize>
#include <QUrl>

#include <deque>
#include <optional>

namespace ol {

/// Makes small pictures of local files, one for each turn of the event loop.
class OLQLThumbnailGenerator : public Object {
public:
    /// Whether a file that is no picture gets the icon of its kind.
    enum class IconFallback { Off, On };
    using Completion = Callback<void(const std::optional<QImage>& thumbnail)>;

    /// Calls `completion` once, later, in the order of the requests; the generator keeps itself alive
    /// until then. A picture is turned upright, keeps its proportions and is never enlarged.
    void requestThumbnailForFile(const QUrl& file, QSize maximumSize, IconFallback fallback, Completion completion);

private:
    struct Request {
        QUrl file;
        QSize maximumSize;
        IconFallback fallback;
        Completion completion;
    };

    void scheduleNext();
    void answerNext();

    std::deque<Request> m_requests;
};

} // namespace ol
