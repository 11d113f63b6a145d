/*
 * Runs GET requests on Qt's asynchronous network classes and makes them blocking by spinning a
 * local event loop. A Stream starts its request when built, and the head and the body then arrive
 * through the same wait, which ends on enough data, on the end of the reply or on a limit that
 * aborts it. A failure is not thrown: it stays in the reply's status and error, so callers look at
 * isOk() before reading and at isBroken() after it.
 */
#include "platform/system/http.h"

#include <QEventLoop>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace http {
namespace {

constexpr int statusOk = 200;
constexpr int statusPartialContent = 206;
constexpr qint64 maxSmallReply = 1024 * 1024;

QNetworkRequest networkRequest(const Request& request) {
    QNetworkRequest result(request.url);
    result.setRawHeader("Accept-Encoding", "identity"); // lengths and ranges must count the bytes we read
    if (!request.agent.isEmpty())
        result.setRawHeader("User-Agent", request.agent);
    // From byte 1000 on this asks for "bytes=1000-"; at 0 no range is sent, and isOk() then
    // expects a plain 200.
    if (request.firstByte > 0)
        result.setRawHeader("Range", "bytes=" + QByteArray::number(request.firstByte) + '-');
    return result;
}

} // namespace

// The request starts in the initializer list, so m_network must stay declared before m_reply. The
// manager is the reply's parent and deletes it. An error reply ends the wait too, by its first
// body bytes or by finishing.
Stream::Stream(const Request& request) : m_request(request), m_reply(m_network.get(networkRequest(request))) {
    waitUntil([this] { return isOk() || m_reply->bytesAvailable() > 0; });
}

int Stream::status() const {
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool Stream::isOk() const {
    if (m_request.firstByte == 0)
        return status() == statusOk;
    // A server that ignores the range answers 200 with the whole body, which must not be taken for
    // the rest. The closing '-' makes the number match whole: "bytes 5000-" does not pass for 500.
    return status() == statusPartialContent &&
           m_reply->rawHeader("Content-Range").startsWith("bytes " + QByteArray::number(m_request.firstByte) + '-');
}

QUrl Stream::url() const {
    return m_reply->url();
}

std::optional<QByteArray> Stream::header(const QByteArray& name) const {
    return m_reply->hasRawHeader(name) ? std::optional(m_reply->rawHeader(name)) : std::nullopt;
}

QByteArray Stream::read(qint64 size) {
    waitUntil([&] { return m_reply->bytesAvailable() >= size; });
    return m_reply->isOpen() ? m_reply->read(size) : QByteArray();
}

bool Stream::isBroken() const {
    return m_reply->error() != QNetworkReply::NoError;
}

// Returns when isReady() holds, when the reply is finished or after aborting it, so callers must
// check what they got. Each signal only wakes the loop to ask isReady() again.
void Stream::waitUntil(const std::function<bool()>& isReady) {
    QEventLoop loop;
    QTimer patience;
    patience.setTimerType(Qt::PreciseTimer); // a coarse one may end the wait before its deadline has passed
    QObject::connect(&patience, &QTimer::timeout, m_reply, &QNetworkReply::abort);
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(m_reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A finished reply sends no more signals, so it is checked before each wait.
    while (!m_reply->isFinished() && !isReady()) {
        if (m_request.deadline.hasExpired())
            return m_reply->abort();
        // Restarted on each pass, so `timeout` limits one silence while `deadline` limits the sum.
        // With a timeout of 30 s and 10 s left to the deadline, the timer gets 10 s.
        patience.start(int(std::min(m_request.deadline, QDeadlineTimer(m_request.timeout)).remainingTime()));
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) != 0)
            return m_reply->abort(); // the program is ending
    }
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool hasNetwork() {
    return !QNetworkInterface::allAddresses().isEmpty();
}

bool canReach(const QUrl& url, std::chrono::milliseconds timeout) {
    if (!isWebAddress(url))
        return false;
    // An event loop in place of waitForConnected(), whose limit does not cover the name lookup.
    QTcpSocket socket;
    QEventLoop loop;
    // Queued, so that a result that comes before exec() still ends the loop; a direct quit() would
    // be lost there. The direct connection below has set `reached` by the time the queued quit
    // runs.
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    bool reached = false;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { reached = true; });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    socket.connectToHost(url.host(), url.port(url.scheme() == u"https" ? 443 : 80));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return reached;
}

std::optional<QByteArray> get(const QUrl& url, std::chrono::milliseconds timeout) {
    if (!isWebAddress(url))
        return std::nullopt;
    Stream stream({.url = url, .timeout = timeout, .deadline = QDeadlineTimer(timeout)});
    if (!stream.isOk())
        return std::nullopt;
    // One byte over the limit tells a body of exactly 1 MiB, which is accepted, from a longer one.
    // A shorter body makes the read wait for the end of the reply, so a broken transfer shows in
    // isBroken().
    const QByteArray body = stream.read(maxSmallReply + 1);
    return stream.isBroken() || body.size() > maxSmallReply ? std::nullopt : std::optional(body);
}

} // namespace http
