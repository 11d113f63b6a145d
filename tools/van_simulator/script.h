// What the simulator has been told to do: the lines of van_simulator.txt. See docs/van-plugin.md.
#pragma once

#include <QMap>
#include <QString>

namespace simulator {

using Texts = QMap<QString, QString>;

struct Step {
    QString behaviour = "approve";
    Texts outputs; // in place of the usual ones
};

// The first line for that operation, which is then used up unless it says "always".
Step takeStep(const QString& scriptFile, const QString& operation);

} // namespace simulator
