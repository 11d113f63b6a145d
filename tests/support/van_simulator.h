// Installs the card simulator in the test's program folder. Unless told otherwise it approves, with the numbers
// "30000001", "30000002" and so on, and the customer signs. Its script is described in docs/van-plugin.md.
//
//     VanSimulator simulator{VanCode::Nice};   // a member of the fixture, or a local
//     simulator.next("decline|message=한도 초과");
//     EXPECT_EQ(simulator.sent().size(), 1);
#pragma once

#include "van/kinds.h"

#include <QStringList>
#include <QTemporaryDir>

class VanSimulator {
public:
    explicit VanSimulator(VanCode company = VanCode::Ksnet);
    ~VanSimulator();

    // Sets this PC to that company.
    static void use(VanCode company);
    static void uninstall();

    // How the next request fares: "approve", "decline", "timeout", "short" or "garbled", then any "|output=text".
    static void next(const QString& behaviour) { script("send|" + behaviour); }
    // A whole line, such as "ksnet.pad.prepare|-3".
    static void script(const QString& line);

    // That input of each call of the operation so far.
    QStringList inputs(const QString& operation, const QString& name = "operation") const;
    QStringList sent(const QString& name = "request") const { return inputs("send", name); }
    QStringList operations() const { return inputs({}); }

    // The text of cashcardlog.txt.
    static QString paymentLog();

private:
    QTemporaryDir m_folder;
    QString m_journal = m_folder.filePath("journal");
};
