/*
 * Serves sample pages over HTTP on this computer. `route` stores a handler for a path and returns
 * its full address. For each connection, `read` gathers bytes until the request's head is
 * complete, parses it, calls the handler and writes the answer. A connection carries one request,
 * and a request body is not interpreted.
 */
#include "sample_host/ui_base/web/LoopbackServer.h"

#include "sample_host/ui_base/web/SamplePage.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace ol::sample {

namespace {

constexpr qsizetype LongestHead = 65536;

HttpRequest parse(const QByteArray& head, const QUrl& base)
{
    // For `GET /login?x=1 HTTP/1.1` the second word, `/login?x=1`, is resolved against the base to
    // give a full address.
    const QList<QByteArray> lines = head.split('\n');
    HttpRequest request{.url = base.resolved(QUrl::fromEncoded(lines.first().split(' ').value(1)))};
    for (const QByteArray& line : lines.mid(1)) {
        // Names are stored in lower case, as HTTP ignores their case. Trimming also removes the CR
        // that splitting at LF leaves behind. Lines without a name before the colon are skipped.
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

QByteArray serialize(const HttpResponse& response)
{
    // The space after the status stays even though no reason phrase follows, as HTTP/1.1 expects
    // it. The length counts the bytes of the encoded body, not characters.
    QList<QByteArray> lines{"HTTP/1.1 " + QByteArray::number(response.status) + ' ',
                            "Content-Type: text/html; charset=utf-8",
                            "Content-Length: " + QByteArray::number(response.body.size()), "Connection: close"};
    lines += response.headers;
    return lines.join("\r\n") + "\r\n\r\n" + response.body;
}

HttpResponse notFound()
{
    const QString page =
        samplePage(u"Not found"_s, u"<main><h1>Not found</h1><p>There is no page at this address.</p></main>"_s);
    return {.status = 404, .body = page.toUtf8()};
}

} // namespace

HttpResponse HttpResponse::page(const QString& html)
{
    return {.body = html.toUtf8()};
}

HttpResponse HttpResponse::redirect(const QUrl& target)
{
    return {.status = 302, .headers = {"Location: " + target.toEncoded()}};
}

HttpResponse HttpResponse::challenge(const QString& html)
{
    // Status 401 with this header makes a browser ask for a name and password.
    return {.status = 401, .body = html.toUtf8(), .headers = {R"(WWW-Authenticate: Basic realm="Orvalink")"}};
}

LoopbackServer::LoopbackServer()
    : m_server(std::make_unique<QTcpServer>())
{
    // No port is given, so the system picks a free one; `urlFor` asks the server for it.
    if (!m_server->listen(QHostAddress::LocalHost))
        qWarning() << "Cannot serve the sample pages:" << m_server->errorString();

    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Each connection owns its buffer inside the lambda, which is mutable so that the
            // bytes survive from one signal to the next.
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, received = QByteArray()]() mutable { read(*socket, received); });
        }
    });
}

LoopbackServer::~LoopbackServer() = default;

QUrl LoopbackServer::route(const QString& path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
    return urlFor(path);
}

QUrl LoopbackServer::route(const QString& path, const HttpResponse& response)
{
    return route(path, [response](const HttpRequest&) { return response; });
}

QUrl LoopbackServer::urlFor(const QString& path) const
{
    return QUrl(u"http://127.0.0.1:"_s + QString::number(m_server->serverPort()) + path);
}

void LoopbackServer::read(QTcpSocket& socket, QByteArray& received) const
{
    // The head was complete before, so this request has been handled already; later bytes are
    // ignored.
    if (received.contains("\r\n\r\n"))
        return;
    received += socket.readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        // An unfinished head may grow to 65536 bytes; beyond that the connection is dropped.
        if (received.size() > LongestHead)
            socket.abort();
        return;
    }

    const HttpRequest request = parse(received.left(end), urlFor(u"/"_s));
    // A copy, since the handler may destroy the server and its routes while it runs. The path
    // excludes the query, so `/login?x=1` finds the route `/login`.
    const Handler handler = m_routes.value(request.url.path());
    // The handler may destroy this server, and the socket with it.
    const QPointer guard(&socket);
    // A handler may return no response; nothing is written then.
    const std::optional<HttpResponse> response = handler ? handler(request) : notFound();
    if (guard && response) {
        socket.write(serialize(*response));
        // Closes only after the pending bytes are written; the socket then deletes itself on
        // `disconnected`.
        socket.disconnectFromHost();
    }
}

} // namespace ol::sample
