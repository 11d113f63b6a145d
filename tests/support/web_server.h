// A web server on this machine that answers as a test tells it to. It runs in the test's own event loop.
#pragma once

#include <QTcpServer>

#include <functional>

class WebServer {
public:
    WebServer();

    QString host() const; // "127.0.0.1:port"
    QString url(const QString& path) const { return "http://" + host() + path; }

    // A whole reply; `headers` are lines that end in CR LF.
    static QByteArray reply(const QByteArray& body, int status = 200, const QByteArray& headers = {});
    void always(const QByteArray& reply);

    // From the head of a request to the bytes sent before hanging up. With none, the server stays silent.
    std::function<QByteArray(const QByteArray& request)> respond = [](const QByteArray&) { return QByteArray(); };
    QByteArrayList targets; // path and query of each request

private:
    void serve(QTcpSocket* client);

    QTcpServer m_server;
};
