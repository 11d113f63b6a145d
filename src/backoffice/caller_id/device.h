// The caller-ID units on one or two serial ports. Each reports a call as a line "NMBR=01012345678".
#pragma once

#include "platform/devices/port.h"

#include <QStringList>

#include <array>

// The setting 환경설정 / SeeIDType.
enum class CallerIdKind { SingleLine = 0, MultiLine = 1, Integrated = 2 };

// Slot 0 is the basic unit and slot 1 the extended one.
constexpr int callerIdSlots = 2;

// The key in 환경설정 of the slot's COM port number, where 0 means that the slot is not used.
QString callerIdPortKey(int slot);

class CallerIdDevice : public QObject {
    Q_OBJECT

public:
    // Opens the slots that are in use and not open yet. Gives a message for each one that failed.
    QStringList open();
    void close();

    bool isOpen(int slot) const { return m_slots.at(slot).port != nullptr; }
    bool isOpen() const { return isOpen(0) || isOpen(1); }

signals:
    void called(const QString& number);
    // Also when a unit is unplugged.
    void stateChanged();

private:
    struct Slot {
        std::unique_ptr<devices::Port> port;
        QByteArray unfinishedLine;
    };

    void openSlot(Slot& slot, int portNumber, CallerIdKind kind);
    void receive(Slot& slot, const QByteArray& bytes);

    std::array<Slot, callerIdSlots> m_slots;
};
