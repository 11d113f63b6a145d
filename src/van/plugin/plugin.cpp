/*
 * Carries named byte strings across a plain C interface and gathers what comes back. Each call
 * goes through load(), which finds the library and checks it, and pluginProblem() uses the same
 * check, so the message for the user and the refusal to call agree. call() lends the plug-in
 * pointers into a local copy of the inputs, and putOutput() is called back during the run to fill
 * the Outcome.
 */
#include "van/plugin/plugin.h"

#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"
#include "van/plugin/zk_van.h"

#include <QFile>
#include <QLibrary>

#include <algorithm>
#include <vector>

namespace van {

namespace {

const QString fileName = "van_plugin.so";

struct Plugin {
    decltype(&zk_van_call) call = nullptr;
    QString problem;
};

// The library stays in memory once it is loaded, so its pads stay open from one call to the next.
Plugin load() {
    const QString path = sys::programPath(fileName);
    if (!QFile::exists(path))
        return {.problem = "카드 결제 플러그인(" + fileName + ")이 설치되어 있지 않습니다."};

    // QLibrary does not unload in its destructor, so the resolved pointers outlive this local
    // object.
    QLibrary library(path);
    const auto version = reinterpret_cast<decltype(&zk_van_version)>(library.resolve("zk_van_version"));
    const auto call = reinterpret_cast<decltype(&zk_van_call)>(library.resolve("zk_van_call"));
    if (!version || !call)
        return {.problem = "카드 결제 플러그인을 불러올 수 없습니다. " + library.errorString()};
    // Checked before the call pointer is handed out, because both sides must agree on the layout
    // of ZkVanCall.
    if (version() != ZK_VAN_VERSION)
        return {.problem = "카드 결제 플러그인의 버전이 이 프로그램과 맞지 않습니다."};
    return {.call = call};
}

void putOutput(void* outputs, const char* name, const char* data, size_t size) {
    static_cast<Values*>(outputs)->add({{name, QByteArray(data, qsizetype(size))}});
}

} // namespace

Value::Value(const char* name, const QString& text) : Value(name, text::toCp949(text)) {}

QByteArray Values::bytes(const char* name) const {
    // With duplicate names the first one added wins.
    const auto found = std::ranges::find(m_values, QByteArray(name), &Value::name);
    return found == m_values.end() ? QByteArray() : found->bytes;
}

QString Values::text(const char* name) const {
    return text::fromCp949(bytes(name));
}

QString pluginProblem() {
    return load().problem;
}

Outcome call(const char* operation, const Values& inputs) {
    const Plugin plugin = load();
    if (!plugin.call)
        return {.result = ZK_VAN_UNSUPPORTED};

    // `values` points into the byte arrays of this copy, so the time is added before the loop and
    // nothing may change the copy until the plug-in returns.
    Values given = inputs;
    given.add({{"time", sys::now().toString(u"yyyyMMddHHmmss")}});
    std::vector<ZkVanValue> values;
    for (const Value& value : given.all())
        values.push_back({value.name.constData(), value.bytes.constData(), size_t(value.bytes.size())});

    Outcome outcome;
    const QByteArray folder = QFile::encodeName(sys::programFolder());
    const ZkVanCall request{operation, folder.constData(), values.data(), values.size(), putOutput, &outcome.outputs};
    outcome.result = plugin.call(&request);
    return outcome;
}

} // namespace van
