#include "platform/devices/display.h"

#include "platform/system/seam.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

namespace devices {

namespace {

constexpr int patienceMs = 5000;
constexpr int failed = -1;

std::optional<QString> xrandr(const QStringList& arguments) {
    if (QGuiApplication::platformName() != u"xcb")
        return std::nullopt;
    QProcess process;
    process.start("xrandr", arguments);
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

class X11Display final : public DisplayDriver {
public:
    QList<DisplayMode> modes() override { return output().modes; }

    int setMode(const DisplayMode& mode) override {
        const QString size = QString("%1x%2").arg(mode.size.width()).arg(mode.size.height());
        return xrandr({"--output", output().name, "--mode", size}) ? changed : failed;
    }

private:
    static DisplayOutput output() { return parsePrimaryOutput(xrandr({"--query"}).value_or("")); }
};

} // namespace

DisplayDriver& displayDriver() {
    static X11Display real;
    return sys::Override<DisplayDriver>::valueOr(real);
}

DisplayOutput parsePrimaryOutput(const QString& listing) {
    static const QRegularExpression outputBlock(R"(^(\S+) connected( primary)?.*\n((?: .*\n?)*))",
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression modeLine(R"(^ +(\d+)x(\d+) )", QRegularExpression::MultilineOption);

    DisplayOutput output;
    for (const QRegularExpressionMatch& block : outputBlock.globalMatch(listing)) {
        if (!output.name.isEmpty() && block.capturedLength(2) == 0)
            continue;
        output = {block.captured(1), {}};
        for (const QRegularExpressionMatch& mode : modeLine.globalMatch(block.captured(3)))
            output.modes.append({QSize(mode.captured(1).toInt(), mode.captured(2).toInt())});
    }
    return output;
}

} // namespace devices
