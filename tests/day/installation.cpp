#include "day/installation.h"

#include "platform/system/files.h"

#include <QJsonDocument>

#include <stdexcept>

namespace {

QString built(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patienceMs) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

// A time zone in which it is now about ten in the morning, so that the day never runs over midnight.
QString morningZone() {
    return QString("SHOP%1").arg(QDateTime::currentDateTimeUtc().time().hour() - 10);
}

} // namespace

Installation::Installation() {
    outputOf("cmake", {"--install", built(".."), "--prefix", programPath({})});
    outputOf(built("make_shop"), {"empty", programPath("DBS/dbMain.mdb")});
    QFile::copy(built("van_simulator.so"), programPath("van_plugin.so"));
    sys::makeFolder(m_root.filePath("tray"));
    // Whatever is on the real serial port, nothing is on this PC's.
    sys::makeFolder(homePath(".config/zkshopx"));
    sys::writeFile(homePath(".config/zkshopx/zkshopx.json"), R"({"Ports": {"COM1": "/dev/unplugged"}})");

    m_robots.listen(m_root.filePath("robots"));
    m_process.setProcessEnvironment(environment());
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

QProcessEnvironment Installation::environment() const {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment(); // names the offscreen display
    variables.insert("HOME", homePath({}));
    variables.insert("XDG_CONFIG_HOME", homePath(".config"));
    variables.insert("XDG_RUNTIME_DIR", m_root.path());
    variables.insert("LC_ALL", "C.UTF-8");
    variables.insert("TZ", morningZone());
    variables.insert("QT_LOGGING_RULES", "default.warning=false"); // of all that this display cannot do
    variables.insert("QT_PLUGIN_PATH", built("plugins"));
    variables.insert("QT_QPA_GENERIC_PLUGINS", "robot");
    variables.insert("QT_NO_GLIB", "1"); // that loop does not tell when it is about to sleep
    variables.insert("ROBOT_SOCKET", m_robots.fullServerName());
    variables.insert("QT_PRINTER_MODULE", "pdf_printer");
    variables.insert("PDF_PRINTER_TRAY", m_root.filePath("tray"));
    return variables;
}

std::unique_ptr<Program> Installation::start() {
    m_process.start(programPath("zshopx"));
    return meet("zshopx");
}

// The floating notices call too; hanging up ends them.
std::unique_ptr<Program> Installation::meet(const QString& fileName) {
    while (m_robots.hasPendingConnections() || m_robots.waitForNewConnection(patienceMs)) {
        std::unique_ptr<QLocalSocket> socket(m_robots.nextPendingConnection());
        socket->setParent(nullptr);
        while (!socket->canReadLine() && socket->waitForReadyRead(patienceMs)) {
        }
        if (QJsonDocument::fromJson(socket->readLine())["program"] == fileName)
            return std::make_unique<Program>(std::move(socket));
    }
    throw std::runtime_error(fileName.toStdString() + " did not start");
}

int Installation::exitCode() {
    m_process.waitForFinished(patienceMs);
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
               ? m_process.exitCode()
               : -1;
}

// The blank of the receipt font comes out of a PDF as U+0001.
QStringList Installation::takePrintouts() {
    QStringList texts;
    for (const QFileInfo& job : QDir(m_root.filePath("tray"), "*.pdf").entryInfoList()) {
        texts << outputOf("pdftotext", {"-layout", job.filePath(), "-"}).remove(QRegularExpression(R"([\s\x01])"));
        QFile::remove(job.filePath());
    }
    return texts;
}
