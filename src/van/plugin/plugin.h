// Calling the plug-in in the program folder. docs/van-plugin.md lists its operations.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

namespace van {

struct Value {
    Value(const char* name, QByteArray bytes) : name(name), bytes(std::move(bytes)) {}
    Value(const char* name, const QString& text);
    Value(const char* name, const char* text) : Value(name, QString(text)) {}
    Value(const char* name, int number) : Value(name, QByteArray::number(number)) {}

    QByteArray name;
    QByteArray bytes;
};

class Values {
public:
    Values() = default;
    Values(std::initializer_list<Value> values) : m_values(values) {}

    void add(const Values& more) { m_values += more.m_values; }
    const QList<Value>& all() const { return m_values; }

    // Empty when there is no such value.
    QByteArray bytes(const char* name) const;
    QString text(const char* name) const;

private:
    QList<Value> m_values;
};

struct Outcome {
    int result = 0;
    Values outputs;

    QString text(const char* name) const { return outputs.text(name); }
};

// For the user: why there is no plug-in to call. Empty when there is one.
QString pluginProblem();

// Without a plug-in the result is -1, which is a failure for every operation.
Outcome call(const char* operation, const Values& inputs = {});

} // namespace van
