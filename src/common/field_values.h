// The texts of fields and pick lists: reading them, and putting them together.
#pragma once

#include "platform/db/value.h"

#include <QString>

#include <optional>

struct CodeName {
    QString code;
    QString name;

    bool operator==(const CodeName&) const = default;
};

// Takes a code, a NUL and a name apart; the name keeps any further NULs. Nothing when there is no code.
std::optional<CodeName> SplitCodeName(const QString& pair);

// A stored value as text; "" for Null.
inline QString NullToStr(const db::Value& value) {
    return value.text();
}

// "1,234" is 1234. A text that is no number gives the number it starts with, or 0.
double ToNumber(const QString& text);

// The value if it starts with a number above 0.
QString ValueOrDefault(const QString& value, const QString& fallback);

// "콜라(500ml)", or the name alone when there is no norm.
QString JoinNameNorm(const QString& name, const QString& norm);
