/*
 * Lets a test play the device at the other end of a port, in memory or over a pseudo-terminal. In
 * memory, openSerial() ties a port to a shared Device: what the program writes collects in the
 * device, while send() and unplug() raise the port's signals. A device counts as open for as long
 * as its port object exists, so destroying the port frees the name for the next opening.
 */
#include "support/fake_ports.h"

#include "platform/system/error.h"
#include "support/drivers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

using namespace devices;

namespace {

class FakePort final : public Port {
public:
    explicit FakePort(std::shared_ptr<FakePorts::Device> device) : m_device(std::move(device)) {}

    void write(const QByteArray& bytes) override {
        if (m_device->refusesWrites)
            throw Error(Error::DeviceIo, "The device refuses");
        m_device->written += bytes;
    }

private:
    std::shared_ptr<FakePorts::Device> m_device; // a window may keep its port longer than the test its fake
};

} // namespace

void FakePorts::Device::send(const QByteArray& bytes) const {
    ASSERT_TRUE(isOpen()) << "nobody listens on this port";
    emit port->received(bytes);
}

void FakePorts::Device::unplug() {
    // Set before the signal, so that a listener that writes in answer to lost() already gets the
    // error.
    refusesWrites = true;
    if (port)
        emit port->lost();
}

FakePorts::Device& FakePorts::plugIn(const QString& name) {
    // Plugging in a name again puts a new, closed device in its place; a port still open keeps the
    // old one alive.
    return *(m_devices[name] = std::make_shared<Device>());
}

std::unique_ptr<Port> FakePorts::openSerial(const QString& name, const LineSettings& line) {
    const auto found = m_devices.find(name);
    if (found == m_devices.end() || found->second->isOpen())
        throw Error(Error::DeviceUnavailable, name + " is missing or busy");
    auto port = std::make_unique<FakePort>(found->second);
    Device& device = *found->second;
    device.port = port.get();
    device.line = line;
    ++device.timesOpened;
    return port;
}

PseudoTerminal::PseudoTerminal(const QString& portName)
    : m_handle(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
    if (m_handle < 0 || grantpt(m_handle) != 0 || unlockpt(m_handle) != 0)
        throw Error(Error::DeviceUnavailable, "No pseudo-terminal");
    mapPort(portName, ptsname(m_handle));
}

void PseudoTerminal::send(const QByteArray& bytes) const {
    EXPECT_EQ(::write(m_handle, bytes.constData(), bytes.size()), bytes.size());
}

QByteArray PseudoTerminal::take(qsizetype count) const {
    QByteArray bytes;
    waitUntil([&] {
        char buffer[4096];
        // The handle does not block: read() returns -1 once nothing is waiting, which ends this
        // loop and lets events run before the next try.
        for (ssize_t size = 0; (size = ::read(m_handle, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, size);
        return bytes.size() >= count;
    });
    return bytes;
}

void PseudoTerminal::unplug() {
    // The -1 makes a second call do nothing, as when the destructor follows a test's own unplug().
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
}
