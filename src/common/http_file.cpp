#include "common/http_file.h"

#include "platform/system/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

namespace {

constexpr qint64 chunkSize = 128 * 1024;
constexpr std::chrono::seconds connectTimeout(5);

const QRegularExpression& notInFileNames() {
    static const QRegularExpression characters(R"([\\/:*?<>|"\x00-\x1f])");
    return characters;
}

QString fileNameOf(const http::Stream& reply) {
    const QString address = reply.url().toString(QUrl::RemoveUserInfo);
    QString name = address.section(u'/', -1);
    if (name.isEmpty() && reply.header("Content-Type").value_or("").toLower().contains("html"))
        name = address.section("://", 1) + ".html";
    return name.remove(notInFileNames());
}

} // namespace

cHTTPFile::Result cHTTPFile::Connect(const QString& url) {
    Result result = Result::Success;
    if (m_stillReceiving)
        result = Result::Busy;
    else if (!http::hasNetwork())
        result = Result::NotConnected;
    else if (!http::canReach(QUrl(url), connectTimeout))
        result = Result::ServerUnreachable;
    else
        m_hasSession = true;
    emit ConnectResult(result);
    return result;
}

void cHTTPFile::Disconnect() {
    m_hasSession = false;
    if (!m_request)
        return;
    m_request.reset();
    m_stillReceiving = false;
    m_cancelRequested = true;
    emit Disconnected();
}

bool cHTTPFile::Download(bool overwrite, const QString& url, const QString& localPathName,
                         const QString& localFileName) {
    if (m_stillReceiving)
        return fail(Result::Busy);
    if (!m_hasSession)
        return fail(Result::NotConnected);
    m_deadline = QDeadlineTimer(m_limits.maxDuration);
    if (!openAddress(QUrl(url))) {
        if (m_deadline.hasExpired())
            return fail(Result::TooSlow);
        Disconnect();
        return false;
    }
    if (m_size > m_limits.maxSize)
        return fail(Result::TooLarge);
    m_cancelRequested = false;
    m_stillReceiving = true;

    chooseTarget(localPathName.trimmed(), localFileName);
    QFile file(m_local.folder + m_local.name);
    m_writeFailure.clear();
    errno = 0;
    if (const Result result = openTarget(file, overwrite); result != Result::Success)
        return result == Result::CannotWrite || result == Result::FolderGone ? failToWrite(file, result) : fail(result);
    emit DownloadStart(m_local.name, m_size);
    return receive(file);
}

bool cHTTPFile::openAddress(const QUrl& url) {
    if (!http::isWebAddress(url))
        return false;
    m_request = openStream(url);
    m_statusCode = m_request->status();
    if (!m_request->isOk())
        return false;
    m_url = m_request->url();
    m_name = fileNameOf(*m_request);

    const std::optional<QByteArray> length = m_request->header("Content-Length");
    bool isNumber = true;
    m_size = length ? length->toLongLong(&isNumber) : unknownSize;
    return isNumber && m_size >= unknownSize;
}

void cHTTPFile::chooseTarget(const QString& folder, const QString& name) {
    m_local = {};
    if (!folder.startsWith(u'/') || !QDir(folder).exists())
        return;
    m_local.folder = folder.endsWith(u'/') ? folder : folder + u'/';
    const QString chosen = name.trimmed().isEmpty() ? m_name : name;
    if (!chosen.contains(notInFileNames()) && chosen != u"." && chosen != u"..")
        m_local.name = chosen;
}

cHTTPFile::Result cHTTPFile::openTarget(QFile& file, bool overwrite) {
    if (m_local.folder.isEmpty())
        return Result::NoFolder;
    if (m_local.name.isEmpty())
        return Result::NoFileName;
    if (file.exists()) {
        if (overwrite && !file.remove())
            return Result::CannotWrite;
        if (const Result result = overwrite ? Result::Success : resumeAt(file.size()); result != Result::Success)
            return result;
    }
    if (file.open(QIODevice::Append | QIODevice::Unbuffered))
        return Result::Success;
    return QDir(m_local.folder).exists() ? Result::CannotWrite : Result::FolderGone;
}

std::shared_ptr<http::Stream> cHTTPFile::openStream(const QUrl& url, qint64 firstByte) const {
    return std::make_shared<http::Stream>(
        http::Request{.url = url, .deadline = m_deadline, .firstByte = firstByte, .agent = "cHTTPFile"});
}

cHTTPFile::Result cHTTPFile::resumeAt(qint64 length) {
    if (length == m_size)
        return Result::AlreadyComplete;
    if (length > m_size)
        return Result::CannotResume;
    m_request = openStream(m_url, length);
    return m_request->isOk() ? Result::Success : Result::CannotResume;
}

bool cHTTPFile::receive(QFile& file) {
    const std::shared_ptr<http::Stream> request = m_request;
    while (!m_cancelRequested) {
        const QByteArray chunk = request->read(chunkSize);
        if (chunk.isEmpty())
            break;
        if (file.size() + chunk.size() > m_limits.maxSize) // a server that gave no length, or a wrong one
            return fail(Result::TooLarge);
        errno = 0;
        if (file.write(chunk) != chunk.size())
            return failToWrite(file, Result::CannotWrite);
        QCoreApplication::processEvents();
        emit DownloadDataAvailable(chunk, file.size());
    }
    file.close();

    if (m_cancelRequested) {
        emit DownloadCancelled();
        Disconnect();
        return false;
    }
    if (m_size == unknownSize ? request->isBroken() : file.size() != m_size)
        return fail(m_deadline.hasExpired() ? Result::TooSlow : Result::ServerUnreachable);
    emit DownloadCompleted();
    m_stillReceiving = false;
    return true;
}

bool cHTTPFile::fail(Result error) {
    emit DownloadFailed(error);
    Disconnect();
    return false;
}

// A write cut short by a full disk leaves the file no error of its own: the system's word is the reason.
bool cHTTPFile::failToWrite(const QFile& file, Result error) {
    const QString reason = errno != 0 ? qt_error_string(errno) : file.errorString();
    m_writeFailure = Error::fileAccess(file.fileName(), reason).description();
    return fail(error);
}
