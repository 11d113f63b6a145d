// The telephone calls of this run, oldest first. An entry reads "01012345678 [2024-03-15 오전 10:30:00]".
#pragma once

#include <QString>
#include <QStringListModel>

// Every call that came.
QStringListModel& receivedCalls();
void logCall(const QString& number);

// The calls that the sale screen has not taken yet.
QStringListModel& standbyCalls();
void PushSeeIDStanby(const QString& number);
// Takes the oldest number; empty when none waits.
QString PopSeeIDStanby();
