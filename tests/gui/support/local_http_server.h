// A small HTTP/1.1 server on 127.0.0.1 for the update wizard's tests, started and stopped by the
// test itself: it serves fixed bodies by path, can ask for Basic authentication, can break a
// transfer off half way, keep a request waiting forever, send a body in chunks with no length,
// announce a length of its choice, add headers (a redirect), drip a body byte by byte and answer
// late.
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

namespace kw::test {

class LocalHttpServer {
public:
    struct Route {
        QByteArray body;
        int status = 200;
        bool breakOff = false;    // send the headers and half the body, then close the connection
        bool hang = false;        // never answer
        QByteArray headers = {};  // more header lines, each ended by CR LF ("Location: ...")
        std::optional<QByteArray> length = {};  // the Content-Length sent; default the body's size
        bool chunked = false;                   // the body in chunks, with no length
        int dripMs = 0;                         // send the body one byte every dripMs milliseconds
        int delayMs = 0;                        // answer only after this many milliseconds
    };

    LocalHttpServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    ~LocalHttpServer() { server_.close(); }

    bool listening() const { return server_.isListening(); }
    // The folder address the wizard is given.
    QString folder() const {
        return QStringLiteral("http://127.0.0.1:%1/kw/").arg(server_.serverPort());
    }
    void route(const QByteArray& path, Route r) { routes_[path] = std::move(r); }
    // Every request must carry these credentials as Basic authentication.
    void requireLogin(const QByteArray& user, const QByteArray& password) {
        login_ = "Basic " + (user + ':' + password).toBase64();
    }
    // The request lines and headers received, in order.
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray& buffer = buffers_[socket];
                buffer += socket->readAll();
                const qsizetype end = buffer.indexOf("\r\n\r\n");
                if (end < 0) return;
                const QByteArray head = buffer.left(end);
                buffer.clear();
                answer(socket, head);
            });
            QObject::connect(socket, &QObject::destroyed, &server_,
                             [this, socket] { buffers_.remove(socket); });
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& head) {
        requests_ << head;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QByteArray path = requestLine.value(1);
        QByteArray authorization;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("authorization:"))
                authorization = line.mid(line.indexOf(':') + 1).trimmed();

        if (!login_.isEmpty() && authorization != login_) {
            send(socket, 401, {}, "WWW-Authenticate: Basic realm=\"kickwright updates\"\r\n");
            return;
        }
        auto it = routes_.constFind(path);
        if (it == routes_.constEnd()) {
            send(socket, 404, "not found");
            return;
        }
        if (it->delayMs > 0) {
            Route now = *it;
            now.delayMs = 0;
            QTimer::singleShot(it->delayMs, socket, [this, socket, now] { respond(socket, now); });
            return;
        }
        respond(socket, *it);
    }

    void respond(QTcpSocket* socket, const Route& r) {
        if (r.hang) return;
        if (r.breakOff) {
            socket->write(Headers(r.status, QByteArray::number(r.body.size()), {}));
            socket->write(r.body.left(r.body.size() / 2));
            socket->flush();
            socket->abort();
            return;
        }
        if (r.chunked) {
            socket->write(Headers(r.status, {}, "Transfer-Encoding: chunked\r\n" + r.headers));
            for (qsizetype at = 0; at < r.body.size(); at += 16 * 1024) {
                const QByteArray chunk = r.body.mid(at, 16 * 1024);
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            }
            socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const QByteArray length = r.length.value_or(QByteArray::number(r.body.size()));
        if (r.dripMs > 0) {
            socket->write(Headers(r.status, length, r.headers));
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket,
                             [socket, body = r.body, at = 0]() mutable {
                                 if (at < body.size()) socket->write(body.mid(at++, 1));
                             });
            timer->start(r.dripMs);
            return;
        }
        send(socket, r.status, r.body, r.headers, length);
    }

    // The status line and headers; no Content-Length when `length` is null.
    static QByteArray Headers(int status, const QByteArray& length, const QByteArray& extra) {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" +
               (length.isNull() ? QByteArray() : "Content-Length: " + length + "\r\n") +
               "Content-Type: application/octet-stream\r\nConnection: close\r\n" + extra + "\r\n";
    }

    void send(QTcpSocket* socket, int status, const QByteArray& body, const QByteArray& extra = {},
              const QByteArray& length = {}) {
        socket->write(
            Headers(status, length.isNull() ? QByteArray::number(body.size()) : length, extra) +
            body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Route> routes_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QByteArray login_;
    QList<QByteArray> requests_;
};

}  // namespace kw::test
