#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace ol::sample {

struct HttpRequest {
    QUrl url;
    /// By lower-case name.
    QHash<QByteArray, QByteArray> headers;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    /// Whole lines, such as "Set-Cookie: a=b". The content is HTML in UTF-8.
    QList<QByteArray> headers;

    static HttpResponse page(const QString& html);
    static HttpResponse redirect(const QUrl& target);
    /// Asks for a name and password, and shows `html` to whoever gives none.
    static HttpResponse challenge(const QString& html);
};

/// A tiny HTTP server on a free port of 127.0.0.1, for sample pages. It ignores a request's body, so
/// forms use GET. A path without a route gets a 404 page.
class LoopbackServer {
public:
    /// Giving nothing leaves the request unanswered.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// Returns the address of `path`, which begins with a slash.
    QUrl route(const QString& path, Handler handler);
    QUrl route(const QString& path, const HttpResponse& response);
    QUrl urlFor(const QString& path) const;

private:
    void read(QTcpSocket& socket, QByteArray& received) const;

    QHash<QString, Handler> m_routes;
    std::unique_ptr<QTcpServer> m_server;
};

} // namespace ol::sample
