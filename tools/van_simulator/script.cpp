#include "van_simulator/script.h"

#include "platform/system/files.h"

#include <QStringList>

namespace simulator {

Step takeStep(const QString& scriptFile, const QString& operation) {
    QStringList lines = QString::fromUtf8(sys::readFile(scriptFile).value_or("")).split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringList words = lines[index].split('|');
        if (words.size() < 2 || words.takeFirst() != operation)
            continue;
        if (!words.removeOne("always")) {
            lines.removeAt(index);
            sys::writeFile(scriptFile, lines.join('\n').toUtf8());
        }
        Step step{words.value(0)};
        for (const QString& output : words.mid(1))
            step.outputs[output.section('=', 0, 0)] = output.section('=', 1).replace("\\n", "\r\n");
        return step;
    }
    return {};
}

} // namespace simulator
