#include "common/field_values.h"

#include "platform/text/number.h"

std::optional<CodeName> SplitCodeName(const QString& pair) {
    const qsizetype nul = pair.indexOf(QChar::Null);
    if (nul < 1)
        return std::nullopt;
    return CodeName{pair.first(nul), pair.sliced(nul + 1)};
}

double ToNumber(const QString& text) {
    return text::parseNumber(text).value_or(text::leadingNumber(text));
}

QString ValueOrDefault(const QString& value, const QString& fallback) {
    return text::leadingNumber(value) > 0 ? value : fallback;
}

QString JoinNameNorm(const QString& name, const QString& norm) {
    return norm.isEmpty() ? name : name + '(' + norm + ')';
}
