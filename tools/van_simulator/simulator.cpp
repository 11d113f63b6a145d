// A card plug-in that talks to nobody: it approves and signs, unless its script says otherwise.
#include "van_simulator/script.h"

#include "platform/system/files.h"
#include "platform/text/cp949.h"
#include "van/kinds.h"
#include "van/plugin/zk_van.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <span>

namespace simulator {

namespace {

struct Call {
    QString operation;
    QDir folder;
    Texts inputs;

    VanCode van() const { return VanCode(inputs["van"].toInt()); }
    VanKind kind() const { return VanKind(inputs["kind"].toInt()); }
};

struct Answer {
    int result = 0;
    Texts outputs;
};

// Where a company's reply says yes or no. Those of the others are read by their plug-in alone.
struct Mark {
    int offset = 0;
    QString yes = "0000";
    QString no = "0051";
    int result = 0;
};

Mark markOf(VanCode van) {
    switch (van) {
    case VanCode::Ksnet:
    case VanCode::KsnetPad:
        return {33, "O", "X", 1};
    case VanCode::KsnetCat:
        return {40, "O", "X", 1};
    case VanCode::Nice:
        return {55};
    case VanCode::Kis:
        return {26};
    default:
        return {};
    }
}

// It repeats the request, card data and all, as a company may.
QString reply(const Call& call, bool approved) {
    const Mark mark = markOf(call.van());
    const QString head = QString(mark.offset, ' ') + (approved ? mark.yes : mark.no);
    return head.leftJustified(64) + call.inputs["request"] + call.inputs["card_data"] + call.inputs["cash_id"];
}

QString nextApprovalNumber(const Call& call) {
    const QString file = call.folder.filePath("van_simulator.count");
    const int count = sys::readFile(file).value_or("").toInt() + 1;
    sys::writeFile(file, QByteArray::number(count));
    return QString::number(30000000 + count);
}

Texts approval(const Call& call) {
    if (call.kind() == VanKind::TerminalOpening)
        sys::writeFile(call.folder.filePath("StarPos.ini"), {});
    const QString number = nextApprovalNumber(call);
    const bool cash = van::isCashReceipt(call.kind());
    return {{"reply", reply(call, true)},   {"response", "0000"},
            {"message", "정상승인"},        {"notice", "모의 승인입니다"},
            {"approval_no", number},        {"approval_date", call.inputs["time"]},
            {"unique_no", "9000" + number}, {"card_name", cash ? "현금영수증" : "모의카드"},
            {"acquirer_code", "01"},        {"acquirer_name", "모의매입사"},
            {"merchant_no", "700012345"},   {"slip_no", "00000" + number}};
}

Answer send(const Call& call, const QString& behaviour) {
    const int result = markOf(call.van()).result;
    if (behaviour == "approve")
        return {result, approval(call)};
    if (behaviour == "short")
        return {result, {{"reply", QString(10, ' ')}}};
    if (behaviour == "garbled")
        return {result, {{"reply", QString("#깨\x01짐?").repeated(200)}}};
    return {result, {{"reply", reply(call, false)}, {"response", "0051"}, {"message", "한도 초과"}}};
}

int saveSignature(const QString& file) {
    QImage picture(128, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture.save(file, "BMP") ? 0 : -1;
}

Answer succeed(const Call& call) {
    static const QMap<QString, Answer> answers{
        {"kicc.pad.status", {0, {{"status", "A7"}}}},
        {"ksnet.pad.signature", {0, {{"signature", "SIMULATED"}}}},
        {"ksnet.pad.keyed", {1, {{"number", "01012345678"}}}},
        {"fd.pad.sign", {0, {{"signature", "SIMULATED"}}}},
        {"fd.pad.describe", {0, {{"product", "SIM-1"}, {"hardware", "1"}, {"software", "1"}, {"sam", "NONE"}}}},
        {"fdk.create", {1}},
    };
    if (call.operation.endsWith(".pad.save"))
        return {saveSignature(call.inputs["file"])};
    if (call.operation == "jtnet.encipher") {
        const QByteArray plain = QString(call.inputs["key"] + call.inputs["plain"]).toUtf8();
        return {0, {{"cipher", QCryptographicHash::hash(plain, QCryptographicHash::Sha1).toHex()}}};
    }
    return answers.value(call.operation);
}

Answer behave(const Call& call, const QString& behaviour) {
    bool isResult = false;
    if (const int result = behaviour.toInt(&isResult); isResult)
        return {result};
    if (behaviour == "timeout")
        return {-2, {{"message", "응답 시간 초과"}}};
    if (call.operation == "send")
        return send(call, behaviour);
    return behaviour == "approve" ? succeed(call) : Answer{-1};
}

// Only a test asks for this, since it holds card numbers.
void writeJournal(const Call& call) {
    const QString file = qEnvironmentVariable("VAN_SIMULATOR_JOURNAL");
    if (file.isEmpty())
        return;
    QJsonObject entry{{"operation", call.operation}};
    for (const auto& [name, value] : call.inputs.asKeyValueRange())
        entry[name] = value;
    sys::appendToFile(file, QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

int run(const ZkVanCall& raw) {
    Call call{raw.operation, QFile::decodeName(raw.folder)};
    for (const ZkVanValue& input : std::span(raw.inputs, raw.input_count))
        call.inputs[input.name] = text::fromCp949({input.data, qsizetype(input.size)});
    writeJournal(call);

    const Step step = takeStep(call.folder.filePath("van_simulator.txt"), call.operation);
    Answer answer = behave(call, step.behaviour);
    answer.outputs.insert(step.outputs);
    for (const auto& [name, value] : answer.outputs.asKeyValueRange()) {
        const QByteArray bytes = text::toCp949(value);
        raw.put(raw.context, name.toUtf8().constData(), bytes.constData(), size_t(bytes.size()));
    }
    return answer.result;
}

} // namespace

} // namespace simulator

int zk_van_version() {
    return ZK_VAN_VERSION;
}

int zk_van_call(const ZkVanCall* call) {
    try {
        return simulator::run(*call);
    } catch (const std::exception& error) {
        qWarning() << error.what();
        return -1;
    }
}
