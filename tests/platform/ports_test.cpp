#include "platform/devices/display.h"
#include "platform/devices/port.h"
#include "platform/system/error.h"
#include "support/app_test.h"
#include "support/fake_ports.h"

using namespace devices;

namespace {

using Ports = AppTest;

QByteArray everyByte() {
    QByteArray bytes;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int value = 0; value < 256; ++value)
        bytes += char(value);
    return bytes;
}

} // namespace

TEST_F(Ports, ASerialPortCarriesEveryByteBothWaysAndHasOneUser) {
    PseudoTerminal device("COM3");
    const auto port = openSerialPort(3, {.baudRate = 19200, .stopBits = QSerialPort::OneAndHalfStop});
    QByteArray received;
    QObject::connect(port.get(), &Port::received, [&](const QByteArray& bytes) { received += bytes; });

    port->write(everyByte());
    EXPECT_EQ(device.take(256), everyByte());
    device.send(everyByte());
    // The bytes may arrive in several pieces, so the wait is for their total.
    waitUntil([&] { return received.size() >= 256; });
    EXPECT_EQ(received, everyByte());
    // The first port is still held here, which is why a second opening must fail.
    EXPECT_THROW(openSerialPort(3), Error);
}

TEST_F(Ports, AnUnpluggedSerialPortSaysSoOnce) {
    PseudoTerminal device("COM1");
    const auto port = openSerialPort(1);
    int losses = 0;
    QObject::connect(port.get(), &Port::lost, [&] { ++losses; });
    device.unplug();
    EXPECT_TRUE(waitUntil([&] { return losses > 0; }));
    EXPECT_THROW(port->write("x"), Error);
    // Gives a second loss signal time to arrive before the count is checked.
    settle();
    EXPECT_EQ(losses, 1);
}

TEST_F(Ports, AParallelPortTranslatesNothingAndCreatesNoFile) {
    PseudoTerminal device("LPT2");
    openParallelPort(2)->write(everyByte());
    EXPECT_EQ(device.take(256), everyByte());

    mapPort("LPT1", scratchPath("absent"));
    EXPECT_THROW(openParallelPort(1), Error);
    EXPECT_FALSE(QFile::exists(scratchPath("absent")));
    // On Linux this device opens normally but refuses each write as a full disk would, so the
    // error must come from the write.
    mapPort("LPT1", "/dev/full");
    EXPECT_THROW(openParallelPort(1)->write("x"), Error);
}

TEST_F(Ports, UnmappedNamesStandForTheUsualDevices) {
    // COM numbers start at 1 and ttyS numbers at 0, so 12 becomes 11.
    EXPECT_EQ(portDevicePath("COM12"), "/dev/ttyS11");
    EXPECT_EQ(portDevicePath("LPT1"), "/dev/lp0");
}

TEST(Display, ListsTheModesOfThePrimaryOutput) {
    const DisplayOutput output = parsePrimaryOutput("Screen 0: minimum 320 x 200, current 1440 x 600\n"
                                                    "VGA-1 connected 640x480+800+0 (normal)\n"
                                                    "   640x480       59.94*\n"
                                                    "DP-1 disconnected (normal)\n"
                                                    "HDMI-1 connected primary 800x600+0+0 (normal)\n"
                                                    "   1024x768      60.00 +\n"
                                                    "   1024x768i     86.96\n"
                                                    "   800x600       60.32*\n");
    EXPECT_EQ(output.name, "HDMI-1");
    // VGA-1 is connected but not primary, so its 640x480 is left out, as is the interlaced
    // 1024x768i.
    EXPECT_EQ(output.modes, (QList<DisplayMode>{{QSize(1024, 768)}, {QSize(800, 600)}}));
}
