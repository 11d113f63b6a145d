// A lenient JSON reader and its writer. The reader also takes single quotes, bare keys and comments, and never throws.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One node of a JSON tree. Asking a node for what it does not hold gives an empty answer, so lookups can be chained.
class JsonValue {
public:
    enum class Type { Empty, Null, Boolean, Number, String, Array, Object };

    JsonValue() = default;
    explicit JsonValue(Type type, QString text = {}) : m_type(type), m_text(std::move(text)) {}

    Type type() const { return m_type; }
    bool isObject() const { return m_type == Type::Object; }
    bool isTrue() const { return m_type == Type::Boolean && m_text == u"true"; }

    // A string's characters, a number's plain decimal digits, "true" or "false"; otherwise empty.
    const QString& text() const { return m_text; }

    // The items of an array or the members of an object, in the order read; keys() names the members.
    const std::vector<JsonValue>& items() const { return m_items; }
    const QStringList& keys() const { return m_keys; }
    const JsonValue& operator[](QStringView key) const;

    void append(JsonValue item);
    void append(const QString& key, JsonValue member);

private:
    Type m_type = Type::Empty;
    QString m_text;
    QStringList m_keys;
    std::vector<JsonValue> m_items;
};

// What the last ParseJson could not read, a line for each failure.
inline QString g_sJsonErrors;

// The object or array the text starts with, as far as it can be read; nothing when the text starts with neither.
std::optional<JsonValue> ParseJson(const QString& text);

QString JsonToStr(const JsonValue& value);
