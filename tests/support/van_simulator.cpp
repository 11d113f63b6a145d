/*
 * Links the simulator library in under the plug-in's name and tells it through an environment
 * variable where to keep its journal. Tests steer it by lines appended to a script file in the
 * program folder, and read its calls back from the journal.
 */
#include "support/van_simulator.h"

#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

VanSimulator::VanSimulator(VanCode company) {
    QFile::link(QCoreApplication::applicationDirPath() + "/van_simulator.so", sys::programPath("van_plugin.so"));
    qputenv("VAN_SIMULATOR_JOURNAL", QFile::encodeName(m_journal));
    use(company);
}

VanSimulator::~VanSimulator() {
    qunsetenv("VAN_SIMULATOR_JOURNAL");
}

void VanSimulator::use(VanCode company) {
    settings::shared().write("VAN정보", "VAN구분", int(company));
}

void VanSimulator::uninstall() {
    QFile::remove(sys::programPath("van_plugin.so"));
}

void VanSimulator::script(const QString& line) {
    sys::appendToFile(sys::programPath("van_simulator.txt"), line.toUtf8() + '\n');
}

// Each journal line is one call as a JSON object; the empty piece after the last newline does not
// parse and is skipped. An empty `operation` matches every call.
QStringList VanSimulator::inputs(const QString& operation, const QString& name) const {
    QStringList values;
    for (const QByteArray& line : sys::readFile(m_journal).value_or("").split('\n')) {
        const QJsonDocument call = QJsonDocument::fromJson(line);
        if (call.isObject() && (operation.isEmpty() || call["operation"] == operation))
            values << call[name].toString();
    }
    return values;
}

QString VanSimulator::paymentLog() {
    return text::fromCp949(sys::readFile(sys::programPath("cashcardlog.txt")).value_or(""));
}
