// Downloads one file over HTTP into a local folder, reporting its progress. It can continue a partly fetched file.
#pragma once

#include "platform/system/http.h"

#include <QObject>

#include <memory>

class QFile;

class cHTTPFile : public QObject {
    Q_OBJECT

public:
    enum class Result {
        Success = 0,
        ServerUnreachable = 2, // also when the transfer breaks off
        BadAddress = 4,
        Busy = 8,
        BadLength = 16,
        NotConnected = 32,
        FolderGone = 256,
        NoFolder = 512,
        NoFileName = 1024,
        CannotWrite = 2048,
        CannotResume = 4096,
        AlreadyComplete = 8192,
        TooLarge = 16384,
        TooSlow = 32768,
    };
    Q_ENUM(Result)

    struct LocalPath {
        QString folder; // ends in "/"
        QString name;
    };

    static constexpr qint64 unknownSize = -1;

    // Bounds of one download, well above what the files we fetch need; past them it fails and says which.
    struct Limits {
        qint64 maxSize = qint64(4) << 30;
        std::chrono::seconds maxDuration = std::chrono::hours(2); // from the request to the last byte
    };

    // Of the last request, after redirections.
    QString Url() const { return m_url.toString(); }
    QString Name() const { return m_name; }
    qint64 Size() const { return m_size; }
    int StatusCode() const { return m_statusCode; }

    bool StillReceiving() const { return m_stillReceiving; }
    // Why the local file could not be written, after CannotWrite or FolderGone: the file and the system's reason.
    QString WriteFailure() const { return m_writeFailure; }
    LocalPath GetLocalPath() const { return m_local; }

    Result Connect(const QString& url);
    void Disconnect();

    // Needs a Connect first. The folder must be absolute and exist; without a file name the address gives it.
    // Pending events run after every chunk, so a button can Cancel.
    bool Download(bool overwrite, const QString& url, const QString& localPathName, const QString& localFileName = {});
    void Cancel() { m_cancelRequested = true; }
    void setLimits(const Limits& limits) { m_limits = limits; }
    const Limits& limits() const { return m_limits; }

signals:
    void ConnectResult(cHTTPFile::Result state);
    void Disconnected();
    void DownloadStart(const QString& fileName, qint64 fileSize);
    void DownloadDataAvailable(const QByteArray& data, qint64 currentFileSize);
    void DownloadCompleted();
    void DownloadCancelled();
    void DownloadFailed(cHTTPFile::Result error);

private:
    bool openAddress(const QUrl& url);
    void chooseTarget(const QString& folder, const QString& name);
    Result openTarget(QFile& file, bool overwrite);
    Result resumeAt(qint64 length);
    bool receive(QFile& file);
    bool fail(Result error);
    bool failToWrite(const QFile& file, Result error);
    std::shared_ptr<http::Stream> openStream(const QUrl& url, qint64 firstByte = 0) const;

    QUrl m_url;
    QString m_name;
    qint64 m_size = 0;
    int m_statusCode = 0;
    LocalPath m_local;
    QString m_writeFailure;
    Limits m_limits;
    QDeadlineTimer m_deadline;
    std::shared_ptr<http::Stream> m_request; // shared with a read under way, during which a timer may disconnect
    bool m_hasSession = false;
    bool m_stillReceiving = false;
    bool m_cancelRequested = false;
};
