#include "platform/devices/port.h"

#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace devices {

namespace {

constexpr char section[] = "Ports";
constexpr int patienceMs = 5000; // for a device that takes no byte at all

Error openError(const QString& name, const QString& reason) {
    return Error(Error::DeviceUnavailable,
                 QString("%1(%2) 포트를 열 수 없습니다: %3").arg(name, portDevicePath(name), reason));
}

Error writeError(const QString& name, const QString& reason) {
    return Error(Error::DeviceIo, QString("%1 포트로 보낼 수 없습니다: %2").arg(name, reason));
}

class SerialPort final : public Port {
public:
    SerialPort(const QString& name, const LineSettings& line) : m_name(name), m_device(portDevicePath(name)) {
        m_device.setBaudRate(line.baudRate);
        m_device.setParity(line.parity);
        m_device.setDataBits(line.dataBits);
        // The system has no 1.5 stop bits; a receiver takes 2 in their place.
        m_device.setStopBits(line.stopBits == QSerialPort::OneStop ? QSerialPort::OneStop : QSerialPort::TwoStop);
        if (!m_device.open(QIODevice::ReadWrite))
            throw openError(name, m_device.errorString());

        // Queued, so that a listener never runs inside write(), may open a dialog, and may close the port.
        connect(&m_device, &QSerialPort::readyRead, this, &SerialPort::deliver, Qt::QueuedConnection);
        connect(&m_device, &QSerialPort::errorOccurred, this, &SerialPort::noteError, Qt::QueuedConnection);
    }

    // Closing restores the line's earlier speed, so the last bytes must have left by then.
    ~SerialPort() override {
        if (m_device.isOpen())
            tcdrain(m_device.handle());
    }

    void write(const QByteArray& bytes) override {
        if (!m_device.isOpen())
            throw writeError(m_name, qt_error_string(ENODEV));
        m_device.write(bytes);
        while (m_device.bytesToWrite() > 0) {
            if (!m_device.waitForBytesWritten(patienceMs)) {
                const QString reason = m_device.errorString();
                m_device.clear(QSerialPort::Output);
                throw writeError(m_name, reason);
            }
        }
    }

private:
    void deliver() {
        if (m_device.bytesAvailable() > 0)
            emit received(m_device.readAll());
    }

    void noteError(QSerialPort::SerialPortError error) {
        if (m_device.isOpen() && (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)) {
            m_device.close();
            emit lost();
        }
    }

    QString m_name;
    QSerialPort m_device;
};

// Non-blocking, because a printer that is switched off would otherwise freeze the till.
class ParallelPort final : public Port {
public:
    explicit ParallelPort(const QString& name)
        : m_name(name),
          m_handle(::open(QFile::encodeName(portDevicePath(name)).constData(),
                          O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        if (m_handle < 0)
            throw openError(name, qt_error_string(errno));
        // LPTn may be mapped to a serial printer, whose line ends must not be translated.
        if (termios terminal{}; tcgetattr(m_handle, &terminal) == 0) {
            terminal.c_oflag &= ~OPOST;
            tcsetattr(m_handle, TCSANOW, &terminal);
        }
    }

    ~ParallelPort() override { ::close(m_handle); }

    void write(const QByteArray& bytes) override {
        QDeadlineTimer patience(patienceMs);
        for (QByteArrayView rest = bytes; !rest.isEmpty();) {
            const ssize_t written = ::write(m_handle, rest.data(), rest.size());
            if (written > 0) {
                rest = rest.sliced(written);
                patience.setRemainingTime(patienceMs);
            } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
                throw writeError(m_name, qt_error_string(errno));
            }
            // Also after the last byte: a USB printer drops what is still under way when the port closes.
            pollfd ready{.fd = m_handle, .events = POLLOUT, .revents = 0};
            if (patience.hasExpired() || ::poll(&ready, 1, int(patience.remainingTime())) == 0)
                throw writeError(m_name, qt_error_string(ETIMEDOUT));
        }
    }

private:
    QString m_name;
    int m_handle;
};

class DevicePortDriver final : public PortDriver {
public:
    std::unique_ptr<Port> openSerial(const QString& name, const LineSettings& line) override {
        return std::make_unique<SerialPort>(name, line);
    }
    std::unique_ptr<Port> openParallel(const QString& name) override { return std::make_unique<ParallelPort>(name); }
};

PortDriver& driver() {
    static DevicePortDriver real;
    return sys::Override<PortDriver>::valueOr(real);
}

} // namespace

std::unique_ptr<Port> openSerialPort(int number, const LineSettings& line) {
    return driver().openSerial("COM" + QString::number(number), line);
}

std::unique_ptr<Port> openParallelPort(int number) {
    return driver().openParallel("LPT" + QString::number(number));
}

QString portDevicePath(const QString& name) {
    if (const QString mapped = settings::own().read(section, name); !mapped.isEmpty())
        return mapped;
    return (name.startsWith("LPT") ? "/dev/lp" : "/dev/ttyS") + QString::number(name.mid(3).toInt() - 1);
}

void mapPort(const QString& name, const QString& devicePath) {
    settings::own().write(section, name, devicePath);
}

} // namespace devices
