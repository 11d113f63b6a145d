// Stand-ins for the devices on COMn and LPTn: FakePorts replaces the driver, PseudoTerminal tries the real one.
#pragma once

#include "platform/devices/port.h"
#include "platform/system/seam.h"

#include <QPointer>

#include <map>

// While it lives, only the ports that were plugged in can be opened, each by one user at a time.
class FakePorts final : public devices::PortDriver {
public:
    struct Device {
        QByteArray written;
        devices::LineSettings line; // of the last opening
        int timesOpened = 0;
        bool refusesWrites = false;
        QPointer<devices::Port> port;

        bool isOpen() const { return !port.isNull(); }
        void send(const QByteArray& bytes) const; // to the program
        void unplug();
    };

    Device& plugIn(const QString& name);

    std::unique_ptr<devices::Port> openSerial(const QString& name, const devices::LineSettings& line) override;
    std::unique_ptr<devices::Port> openParallel(const QString& name) override { return openSerial(name, {}); }

private:
    std::map<QString, std::shared_ptr<Device>> m_devices;
    sys::Override<devices::PortDriver> m_override{*this};
};

// The far end of a real terminal device, which the settings map the named port to.
class PseudoTerminal {
public:
    explicit PseudoTerminal(const QString& portName);
    ~PseudoTerminal() { unplug(); }
    Q_DISABLE_COPY_MOVE(PseudoTerminal)

    void send(const QByteArray& bytes) const;
    // Everything written so far, once it is at least `count` bytes or a few seconds have passed.
    QByteArray take(qsizetype count) const;
    void unplug();

private:
    int m_handle;
};
