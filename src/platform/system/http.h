// Blocking HTTP GET requests. Every wait has a limit; windows repaint meanwhile but take no input.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace http {

struct Request {
    QUrl url;
    std::chrono::milliseconds timeout = std::chrono::seconds(30); // of the server's silence
    QDeadlineTimer deadline = QDeadlineTimer::Forever;            // for the whole exchange
    qint64 firstByte = 0;                                         // above 0, asks for the rest from there on
    QByteArray agent = {};
};

// A reply read piece by piece. The constructor waits for its head, following redirections.
class Stream {
public:
    explicit Stream(const Request& request);

    int status() const; // 0 when nobody answered
    bool isOk() const;  // the server sends what was asked for, from the byte that was asked for
    QUrl url() const;
    std::optional<QByteArray> header(const QByteArray& name) const;

    // `size` bytes, or fewer at the end of the stream; isBroken() tells whether that end came too early.
    QByteArray read(qint64 size);
    bool isBroken() const;

private:
    void waitUntil(const std::function<bool()>& isReady);

    Request m_request;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply;
};

bool isWebAddress(const QUrl& url);
bool hasNetwork();
bool canReach(const QUrl& url, std::chrono::milliseconds timeout);

// The whole body of a small reply with status 200, within `timeout` in all; nothing after any failure.
std::optional<QByteArray> get(const QUrl& url, std::chrono::milliseconds timeout);

} // namespace http
