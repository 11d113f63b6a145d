#include "common/json.h"

#include "common/string_builder.h"

#include <QRegularExpression>
#include <QSet>

namespace {

using Type = JsonValue::Type;

// The text may come from the network, so neither the stack nor the error record may grow with it.
constexpr int maxDepth = 100;
constexpr qsizetype maxErrorLength = 64 * 1024;

constexpr qsizetype excerptLength = 20;
constexpr int maxWholeDigits = 29;
constexpr int maxDecimals = 28;

// The letters that follow a backslash, and the characters they stand for.
constexpr QStringView escapeLetters = u"bfnrt";
constexpr QStringView escapedCharacters = u"\b\f\n\r\t";

// Ends the enclosing object or array, which records it.
struct BadValue {
    QString description;
};

// "1.50e2" as "150". Works on the digits, because a double would spoil long version numbers.
QString plainDecimal(const QString& number) {
    static const QRegularExpression form(R"(^([+-]?)(?=\.?\d)(\d*)\.?(\d*)(?:[eE]([+-]?\d{1,4}))?$)");
    const QRegularExpressionMatch parts = form.match(number);
    if (!parts.hasMatch())
        throw BadValue{"Type mismatch"};

    QString digits = parts.captured(2) + parts.captured(3);
    qsizetype point = parts.capturedLength(2) + parts.captured(4).toInt();
    const qsizetype zeros = std::ranges::find_if(digits, [](QChar c) { return c != u'0'; }) - digits.begin();
    digits.remove(0, zeros);
    point -= zeros;
    if (digits.isEmpty() || point <= -maxDecimals)
        return "0";
    if (point > maxWholeDigits)
        throw BadValue{"Overflow"};

    const QString whole = point > 0 ? digits.leftJustified(point, u'0', true) : "0";
    QString decimals = (point > 0 ? digits.mid(point) : QString(-point, u'0') + digits).left(maxDecimals);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return (parts.captured(1) == u"-" ? "-" : "") + whole + (decimals.isEmpty() ? "" : "." + decimals);
}

class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    std::optional<JsonValue> read() {
        SkipJsonBlanks();
        if (peek() == u'{' || peek() == u'[')
            return ParseJsonValue(0);
        g_sJsonErrors = "Invalid JSON";
        return std::nullopt;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_position]; }
    QStringView rest() const { return m_text.mid(m_position); }

    bool take(QStringView expected) {
        const bool found = rest().startsWith(expected);
        if (found)
            m_position += expected.size();
        return found;
    }

    static void record(const QString& what, QStringView where) {
        if (g_sJsonErrors.size() < maxErrorLength)
            g_sJsonErrors += what + where.toString() + "\r\n";
    }

    void recordInvalid(const QString& what, QStringView where) const {
        record(QString("Invalid %1 at position %2 : ").arg(what).arg(m_position + 1), where);
    }

    void SkipJsonBlanks() {
        bool pending = false; // a "/" or "*" that may open or close a comment
        bool inComment = false;
        bool inBlock = false;
        for (; !atEnd(); ++m_position) {
            const QChar c = peek();
            if (c == u'\r' || c == u'\n') {
                if (!inBlock)
                    pending = inComment = false;
            } else if (c == u'/' && inBlock) {
                if (pending)
                    pending = inComment = inBlock = false;
            } else if (c == u'/') {
                inComment = pending;
                pending = !pending;
            } else if (c == u'*') {
                if (pending)
                    inComment = inBlock = true;
                pending = !pending;
            } else if (!inComment && !QStringView(u"\t ()").contains(c)) {
                return;
            }
        }
    }

    JsonValue ParseJsonValue(int depth) {
        SkipJsonBlanks();
        const QChar c = peek();
        if (c == u'{' || c == u'[') {
            if (depth == maxDepth) {
                m_position = m_text.size();
                throw BadValue{"Nesting too deep"};
            }
            ++m_position;
            return c == u'{' ? ParseJsonObject(depth + 1) : ParseJsonArray(depth + 1);
        }
        if (c == u'"' || c == u'\'')
            return ParseJsonString();
        if (c == u't' || c == u'f')
            return ParseJsonBoolean();
        return c == u'n' ? ParseJsonNull() : ParseJsonNumber();
    }

    // Moves to the next item of an object or array; false at its end.
    bool nextItem(QStringView closer) {
        SkipJsonBlanks();
        if (take(closer))
            return false;
        if (atEnd()) {
            record(QString("Missing '%1': ").arg(closer), m_text.right(excerptLength));
            return false;
        }
        if (take(u","))
            SkipJsonBlanks();
        return true;
    }

    JsonValue ParseJsonObject(int depth) {
        JsonValue object(Type::Object);
        QSet<QString> keys;
        QString key;
        try {
            while (nextItem(u"}")) {
                key = ParseJsonKey();
                JsonValue member = ParseJsonValue(depth);
                if (keys.contains(key))
                    throw BadValue{"Duplicate key"};
                keys.insert(key);
                object.append(key, std::move(member));
            }
        } catch (const BadValue& bad) {
            record(bad.description + ": ", key);
        }
        return object;
    }

    JsonValue ParseJsonArray(int depth) {
        JsonValue array(Type::Array);
        try {
            while (nextItem(u"]")) {
                const qsizetype start = m_position;
                array.append(ParseJsonValue(depth));
                if (m_position == start && !atEnd())
                    break; // a misspelt literal, which would be met again and again
            }
        } catch (const BadValue& bad) {
            record(bad.description + ": ", rest().left(excerptLength));
        }
        return array;
    }

    QString ParseJsonKey() {
        QString key;
        bool inDoubleQuotes = false;
        bool inSingleQuotes = false;
        while (!atEnd()) {
            const QChar c = m_text[m_position++];
            if (c == u'"' || c == u'\'') {
                bool& quoted = c == u'"' ? inDoubleQuotes : inSingleQuotes;
                quoted = !quoted;
                if (quoted)
                    continue;
                SkipJsonBlanks();
                if (peek() != u':') {
                    recordInvalid("Key", key);
                    break;
                }
            } else if (c == u':' && !inDoubleQuotes && !inSingleQuotes) {
                break;
            } else if (!QStringView(u"\r\n\t ").contains(c)) {
                key += c;
            }
        }
        return key;
    }

    JsonValue ParseJsonString() {
        const QChar quote = m_text[m_position++];
        m_characters.Remove(0, m_characters.Length());
        while (!atEnd()) {
            const QChar c = m_text[m_position++];
            if (c == quote)
                break;
            if (c != u'\\')
                m_characters.Append(c);
            else if (!atEnd())
                m_characters.Append(readEscape());
        }
        return JsonValue(Type::String, m_characters.toString());
    }

    QChar readEscape() {
        const QChar letter = m_text[m_position++];
        if (letter == u'u') {
            const QStringView code = rest().left(4);
            m_position += code.size();
            return QChar(code.toUShort(nullptr, 16));
        }
        const qsizetype index = escapeLetters.indexOf(letter);
        return index < 0 ? letter : escapedCharacters[index];
    }

    JsonValue ParseJsonNumber() {
        QString number;
        for (; !atEnd(); ++m_position) {
            if (!QStringView(u"+-0123456789.eE").contains(peek()))
                return JsonValue(Type::Number, plainDecimal(number));
            number += peek();
        }
        return {};
    }

    JsonValue ParseJsonBoolean() {
        if (take(u"true"))
            return JsonValue(Type::Boolean, "true");
        if (!take(u"false"))
            recordInvalid("Boolean", rest());
        return JsonValue(Type::Boolean, "false");
    }

    JsonValue ParseJsonNull() {
        if (take(u"null"))
            return JsonValue(Type::Null);
        recordInvalid("null value", rest());
        return {};
    }

    QStringView m_text;
    qsizetype m_position = 0;
    cStringBuilder m_characters;
};

QString quoted(const QString& text) {
    QString result = "\"";
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            result.append(u'\\').append(c);
        else if (const qsizetype index = escapedCharacters.indexOf(c); index >= 0)
            result.append(u'\\').append(escapeLetters[index]);
        else if (c < u' ')
            result += QString::asprintf("\\u%04x", c.unicode());
        else
            result += c;
    }
    return result + u'"';
}

QString joinedItems(const JsonValue& container) {
    QStringList texts;
    for (const JsonValue& item : container.items()) {
        const QString label = container.isObject() ? u'"' + container.keys()[texts.size()] + "\": " : QString();
        texts << label + JsonToStr(item);
    }
    return texts.join(u',');
}

} // namespace

const JsonValue& JsonValue::operator[](QStringView key) const {
    static const JsonValue absent;
    const qsizetype index = m_keys.indexOf(key);
    return index < 0 ? absent : m_items[index];
}

void JsonValue::append(JsonValue item) {
    m_items.push_back(std::move(item));
}

void JsonValue::append(const QString& key, JsonValue member) {
    m_keys.append(key);
    m_items.push_back(std::move(member));
}

std::optional<JsonValue> ParseJson(const QString& text) {
    g_sJsonErrors.clear();
    return Reader(text).read();
}

QString JsonToStr(const JsonValue& value) {
    switch (value.type()) {
    case Type::Object:
        return u'{' + joinedItems(value) + u'}';
    case Type::Array:
        return u'[' + joinedItems(value) + u']';
    case Type::String:
        return quoted(value.text());
    case Type::Null:
        return "null";
    default:
        return value.text();
    }
}
