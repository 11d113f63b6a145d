// The standard message boxes and the floating notice. An empty title means the program's.
#pragma once

#include "platform/system/error.h"
#include "platform/ui/prompts.h"

#include <QString>
#include <QStringList>

// A box with OK and no icon.
void MsgPlain(const QString& text, const QString& title = {});
void MsgInfo(const QString& text, const QString& title = {});
void MsgWarn(const QString& text, const QString& title = {});

// True for Yes.
bool MsgYesNo(const QString& text, const QString& title = {},
              ui::DefaultButton defaultButton = ui::DefaultButton::First);
ui::Answer MsgYesNoCancel(const QString& text, const QString& title = {});

// The text, followed by the error's number and description.
void MsgError(const QString& text, const Error& error);

// Fills %0, %1, … in that order.
QString FormatMsg(QString pattern, const QStringList& values);

void ShowFloatingNotice(const QString& text, int displayTime = 500);
