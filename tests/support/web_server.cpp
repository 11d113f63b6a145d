/*
 * Listens on a free local port and hands each request to `respond`, noting its target first.
 * Everything runs on signals, so the test's event loop must turn for an answer to go out.
 */
#include "support/web_server.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

WebServer::WebServer() {
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* client = m_server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(client); });
    });
}

QString WebServer::host() const {
    return "127.0.0.1:" + QString::number(m_server.serverPort());
}

QByteArray WebServer::reply(const QByteArray& body, int status, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " -\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}

void WebServer::always(const QByteArray& reply) {
    respond = [reply](const QByteArray&) { return reply; };
}

void WebServer::serve(QTcpSocket* client) {
    // The head may arrive in pieces; peeking leaves them in the buffer until the blank line ends
    // it.
    if (!client->peek(client->bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    const QByteArray request = client->readAll();
    targets << request.split(' ').value(1);
    // An empty answer leaves the connection open, so the client waits. Otherwise the socket closes
    // once the answer is written out.
    if (const QByteArray answer = respond(request); !answer.isEmpty()) {
        client->write(answer);
        client->disconnectFromHost();
    }
}
