// Text measured, cut and padded in bytes of code page 949. No result holds half of a Hangul syllable.
#pragma once

#include <QString>
#include <QStringList>

int LenHan(const QString& text);

// What stands where the limit cuts a double-byte character in two.
enum class CutHalf { Blank, Dropped };

// These throw Error for a negative count or a start below 1.
QString LeftHan(const QString& text, int nBytes, CutHalf cutHalf = CutHalf::Blank);
QString RightHan(const QString& text, int nBytes);
// `start` counts from 1 and moves back to the beginning of its character; 0 bytes means to the end.
QString MidHan(const QString& text, int start, int nBytes = 0);

// At least one piece, each of at most `width` bytes.
QStringList SplitByBytes(const QString& text, int width);

// Padded on that side to `width` bytes; a longer text is cut at its end. A negative width is reported and gives "".
QString LPad(const QString& text, int width, QChar pad = u' ');
QString rpad(const QString& text, int width, QChar pad = u' ');
// The same, counted in characters.
QString RPad2(const QString& text, int width, QChar pad = u' ');

// For a device that takes text and commands on one line: what would be a command is dropped.
QString withoutControls(QString text);
