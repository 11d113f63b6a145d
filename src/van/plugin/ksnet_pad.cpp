#include "van/plugin/ksnet_pad.h"

#include "van/plugin/plugin.h"

namespace van::ksnetPad {

void open(int port) {
    call("ksnet.pad.open", {{"port", port}});
}

void close() {
    call("ksnet.pad.close");
}

bool isConnected() {
    return call("ksnet.pad.probe").result != -1;
}

void refresh() {
    call("ksnet.pad.refresh");
}

int reset() {
    return call("ksnet.pad.reset").result;
}

int prepareSignature() {
    return call("ksnet.pad.prepare").result;
}

int askSignature(const QString& amount) {
    return call("ksnet.pad.ask_signature", {{"lines", amount + "\n\n\n서명해 주십시요."}}).result;
}

int askCardNumber(const QStringList& lines) {
    return call("ksnet.pad.ask_card_number", {{"lines", lines.join('\n')}, {"options", "5 49 3"}}).result;
}

void askReceiptNumber(const QStringList& lines) {
    call("ksnet.pad.ask_receipt_number", {{"lines", lines.join('\n')}, {"options", "5 20 1"}});
}

QString signature() {
    return call("ksnet.pad.signature").text("signature");
}

bool saveSignature(const QString& signature, const QString& file) {
    return call("ksnet.pad.save", {{"signature", signature}, {"file", file}}).result == 0;
}

std::optional<QString> keyedNumber() {
    const Outcome keying = call("ksnet.pad.keyed");
    return keying.result == 1 ? std::optional(keying.text("number")) : std::nullopt;
}

} // namespace van::ksnetPad
