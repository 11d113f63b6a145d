/*
 * Runs cHTTPFile against a local web server and compares the order of its signals with one
 * expected line of text. The fixture turns each signal into an entry of events, and download()
 * connects, fetches and joins the entries, so a missing, extra or misplaced signal shows. The
 * number in a "failed" entry is the value of the Result. Downloads within a test share one folder,
 * so the file one of them leaves decides what the next one meets.
 */
#include "common/http_file.h"

#include "support/printers.h"
#include "support/web_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HttpFile : public testing::Test {
protected:
    HttpFile() {
        // 30,000 numbers of ten bytes make exactly 300,000 bytes. As no two blocks are alike, a
        // part written twice or in the wrong place spoils the comparison.
        for (int i = 0; content.size() < 300'000; ++i)
            content += QByteArray::number(i).rightJustified(10);
        server.always(WebServer::reply(content));
        QObject::connect(&http, &cHTTPFile::DownloadDataAvailable,
                         [this](const QByteArray&, qint64 size) { events << QString::number(size); });
        QObject::connect(&http, &cHTTPFile::DownloadCompleted, [this] { events << "completed"; });
        QObject::connect(&http, &cHTTPFile::DownloadCancelled, [this] { events << "cancelled"; });
        QObject::connect(&http, &cHTTPFile::Disconnected, [this] { events << "disconnected"; });
        QObject::connect(&http, &cHTTPFile::DownloadFailed,
                         [this](cHTTPFile::Result error) { events << "failed " + QString::number(int(error)); });
    }

    // The events of one download, which succeeds exactly when it reports completion.
    QString download(bool overwrite, const QString& into, const QString& name = {}) {
        // Connect may emit signals as well, so the list is emptied before it and not between the
        // two calls.
        events.clear();
        EXPECT_EQ(http.Connect(server.url("/")), cHTTPFile::Result::Success);
        const bool succeeded = http.Download(overwrite, server.url("/files/a.zip"), into, name);
        EXPECT_EQ(succeeded, events.contains("completed"));
        return events.join(", ");
    }

    // A file that cannot be opened reads as empty, so a missing file fails the comparison with
    // content.
    QByteArray stored(const QString& name = "a.zip") const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray content;
    WebServer server;
    QTemporaryDir folder;
    QStringList events;
    // Declared last and so destroyed first, while the events list that its signals write to still
    // exists.
    cHTTPFile http;
};

} // namespace

TEST_F(HttpFile, DownloadsInChunksAndNamesTheFileAfterTheFinalAddress) {
    server.respond = [this](const QByteArray& request) {
        return request.contains("a.zip") ? WebServer::reply("moved", 302, "Location: /b.zip\r\n")
                                         : WebServer::reply(content);
    };
    // Progress comes at each full 131,072 bytes and once more for the remaining 37,856. The
    // request for a.zip is redirected, and the file takes its name from the address that finally
    // answered.
    EXPECT_EQ(download(false, folder.path()), "131072, 262144, 300000, completed");
    EXPECT_TRUE(stored("b.zip") == content);
    // b.zip now exists and overwriting is off, so the download fails before any data is reported.
    EXPECT_EQ(download(false, folder.path()), "failed 8192, disconnected");
    EXPECT_EQ(download(true, folder.path()), "131072, 262144, 300000, completed");
}

TEST_F(HttpFile, ACutOffTransferFailsAndIsContinuedOnlyWhereTheServerCan) {
    // The reply is built for the whole content and then loses its last 100,000 bytes, so the
    // connection ends after 200,000 bytes of the file.
    server.always(WebServer::reply(content).chopped(100'000));
    EXPECT_EQ(download(false, folder.path()), "131072, 200000, failed 2, disconnected");

    // This server ignores the requested range and sends the file from its start. Appending that
    // would corrupt the partial file, so the download fails and leaves the 200,000 bytes for the
    // next attempt.
    server.always(WebServer::reply(content));
    EXPECT_EQ(download(false, folder.path()), "failed 4096, disconnected");

    server.respond = [this](const QByteArray& request) {
        if (!request.contains("bytes=200000-"))
            return WebServer::reply(content);
        return WebServer::reply(content.mid(200'000), 206, "Content-Range: bytes 200000-299999/300000\r\n");
    };
    // The count goes on from the 200,000 bytes on disk. The missing 100,000 are less than one
    // chunk, hence a single report.
    EXPECT_EQ(download(false, folder.path()), "300000, completed");
    EXPECT_TRUE(stored() == content);
}

TEST_F(HttpFile, CancelKeepsWhatWasWritten) {
    // The first progress signal calls Cancel, so exactly one chunk reaches the disk and stays
    // there.
    QObject::connect(&http, &cHTTPFile::DownloadDataAvailable, &http, &cHTTPFile::Cancel);
    EXPECT_EQ(download(false, folder.path()), "131072, cancelled, disconnected");
    EXPECT_EQ(stored().size(), 131072);
}

TEST_F(HttpFile, RefusesBadTargetsAndAddresses) {
    // Download without an earlier Connect fails, and as nothing was connected no "disconnected"
    // follows.
    EXPECT_FALSE(http.Download(true, server.url("/a.zip"), folder.path()));
    EXPECT_EQ(events, QStringList{"failed 32"});
    EXPECT_EQ(http.Connect("http://127.0.0.1:1/"), cHTTPFile::Result::ServerUnreachable);

    EXPECT_EQ(download(true, "."), "failed 512, disconnected");
    EXPECT_EQ(download(true, folder.filePath("missing")), "failed 512, disconnected");
    // The name must not lead out of the chosen folder, which has a failure value of its own.
    EXPECT_EQ(download(true, folder.path(), "../a.zip"), "failed 1024, disconnected");

    server.always(WebServer::reply("gone", 404));
    // An error page gives no "failed" entry. Download returns false, and the caller learns the
    // reason from StatusCode.
    EXPECT_EQ(download(true, folder.path()), "disconnected");
    EXPECT_EQ(http.StatusCode(), 404);
}

TEST_F(HttpFile, StopsPastItsBoundsOfSizeAndTime) {
    // Without a Content-Length the end of the body is marked by closing the connection, so the
    // size is known only as the data arrives.
    const QByteArray withoutLength = "HTTP/1.1 200 -\r\nConnection: close\r\n\r\n" + content;
    const struct {
        QByteArray reply;
        cHTTPFile::Limits limits;
        QString events;
    } cases[] = {
        {WebServer::reply(content), {.maxSize = 299'999}, "failed 16384, disconnected"},
        {withoutLength, {.maxSize = 200'000}, "131072, failed 16384, disconnected"},
        {withoutLength, {.maxSize = 300'000}, "131072, 262144, 300000, completed"},
        {{}, {.maxDuration = std::chrono::seconds(1)}, "failed 32768, disconnected"}, // a server that says nothing
    };
    // An announced size over the limit fails before the first chunk. An unannounced one fails once
    // the data passes it: 131,072 is within 200,000, the next chunk is not. The limit itself is
    // allowed, as 300,000 of 300,000 shows.
    for (const auto& [reply, limits, expected] : cases) {
        server.always(reply);
        http.setLimits(limits);
        EXPECT_EQ(download(true, folder.path()), expected);
    }
    EXPECT_GE(cHTTPFile::Limits().maxSize, qint64(2) << 30) << "above any address file";
}
