// Serial and parallel ports, known to the program as COMn and LPTn and mapped to device paths in the settings.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <memory>

namespace devices {

struct LineSettings {
    int baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    bool operator==(const LineSettings&) const = default;
};

// An open port; destroying it closes it.
class Port : public QObject {
    Q_OBJECT

public:
    // Returns when the device has taken every byte. Throws Error when it fails or stays busy for seconds.
    virtual void write(const QByteArray& bytes) = 0;

signals:
    // Serial ports only. Bytes come as they arrive: a message may be split, and several may be joined.
    void received(const QByteArray& bytes);
    // The device went away, as when a USB adapter is pulled. The port stays dead; open it again.
    void lost();
};

// Opens ports by name. The real one drives the devices; tests override it.
class PortDriver {
public:
    virtual ~PortDriver() = default;
    virtual std::unique_ptr<Port> openSerial(const QString& name, const LineSettings& line) = 0;
    virtual std::unique_ptr<Port> openParallel(const QString& name) = 0;
};

// Both throw Error, naming port and device, when it is missing, busy or not allowed.
std::unique_ptr<Port> openSerialPort(int number, const LineSettings& line = {});
std::unique_ptr<Port> openParallelPort(int number);

// The setting "Ports" / name; without it COM1 is /dev/ttyS0, LPT1 is /dev/lp0, and so on.
QString portDevicePath(const QString& name);
void mapPort(const QString& name, const QString& devicePath);

} // namespace devices
