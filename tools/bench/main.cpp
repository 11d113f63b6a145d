// Measures the figures whose names contain one of the arguments, or all of them. Usage: bench [NAME...]
#include "bench/bench.h"
#include "bench/paced_link.h"
#include "common/number_format.h"
#include "core/connection.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "platform/ui/offscreen.h"
#include "platform/ui/window.h"
#include "shop/generator.h"
#include "unattended_prompts.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Nobody is at the screen: a message spoils the figure, and a modal window is closed once it has been painted.
class MessageCollector : public UnattendedPrompts {
public:
    // The answer lets the work go on, but the collected text makes valueOf discard the figure.
    ui::Answer message(const ui::Message& message) override {
        messages << message.text;
        return ui::answersOf(message.buttons).last();
    }

    void waitFor(ui::Window& window) override {
        QApplication::processEvents();
        window.forceClose();
    }

    QStringList messages;
};

// The figures work on a copy, so their writes do not reach the cached shop that later runs copy
// again. The folder has to exist before the copy.
void installLargeShop() {
    const QString password = configuredDatabasePassword();
    const QString file = sys::programPath("DBS/dbMain.mdb");
    sys::makeFolder(sys::programPath("DBS"));
    bench::copyShop(bench::cachedLargeShop(password), file);
    shop::openAsAdministrator(file, password);
}

// Nothing when a message or an error spoilt it.
std::optional<double> valueOf(const bench::Figure& figure) {
    MessageCollector prompts;
    const sys::Override<ui::Prompts> seam(prompts);
    shop::openAsAdministrator(g_sDBFile, g_sDBPassword); // nothing stays cached from the figure before
    const std::optional<double> value = trap(figure.name, figure.measure);
    // Copied before the windows close, so a message raised by the closing does not count against
    // the figure.
    const QStringList messages = prompts.messages;
    ui::closeAllWindows();
    if (!value || !messages.isEmpty()) {
        // value(0) is an empty string when an error, not a message, spoilt the figure.
        qWarning().noquote() << figure.name << "failed:" << messages.value(0);
        return std::nullopt;
    }
    return value;
}

// `bench --alone NAME FILE` measures the figure in a process that has only opened the shop's FILE, and prints its
// value alone.
const QString aloneOption = "--alone";

// This process skips installLargeShop, so it opens the given file itself. Exit status 0 goes with
// one number on the standard output; 1 tells valueAlone that there is none.
int measureAlone(const QString& name, const QString& file) {
    const auto figure =
        std::ranges::find_if(bench::allFigures(), [&](const bench::Figure& each) { return name == each.name; });
    bench::require(figure != bench::allFigures().end(), "a figure of that name");
    shop::openAsAdministrator(file, configuredDatabasePassword());
    const std::optional<double> value = valueOf(*figure);
    // 17 significant digits bring a double through text and back unchanged.
    if (value)
        std::printf("%.17g\n", *value);
    return value ? 0 : 1;
}

// Starts this same program with --alone and reads the value from its standard output. The child's
// error output is forwarded instead of captured, so its warnings still show and cannot mix with
// the number. A timeout after five minutes, a crash, a nonzero exit status or unreadable text all
// give nothing.
std::optional<double> valueAlone(const bench::Figure& figure) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {aloneOption, figure.name, g_sDBFile});
    bool read = false;
    const double value =
        process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            ? process.readAllStandardOutput().trimmed().toDouble(&read)
            : 0;
    return read ? std::optional(value) : std::nullopt;
}

// Prints the figure's line; false when it could not be measured.
bool measure(const bench::Figure& figure) {
    const std::optional<double> value = figure.alone ? valueAlone(figure) : valueOf(figure);
    if (!value)
        return false;
    // Three decimals below 10, none from there on: 3.14159 prints as 3.142 and 412.6 as 413.
    std::printf("%s %.*f %s ", figure.name, *value < 10 ? 3 : 0, *value, figure.unit);
    if (figure.limit == bench::reference)
        std::printf("ref\n");
    else
        std::printf("%g %s\n", figure.limit, *value <= figure.limit ? "ok" : "SHORT");
    // Output to a pipe is buffered in blocks; flushing shows each line as soon as its figure is
    // known.
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before everything else, and so covers the --alone process too.
    bench::installPacedLink();
    const QStringList wanted(argv + 1, argv + argc);
    const auto isWanted = [&](const QString& name) {
        return wanted.isEmpty() ||
               std::ranges::any_of(wanted, [&](const QString& part) { return name.contains(part); });
    };

    const ui::OffscreenDisplay display;
    const ui::Application application(argc, argv);
    // Program folder and configuration both lie in this temporary folder, which is deleted at the
    // end, so a run does not use the user's own configuration.
    const QTemporaryDir installation;
    sys::setProgramFolder(installation.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(installation.filePath("config")));
    // The program's clock stands still on the evening of lastDay, the day on which the periods of
    // openReport end, whatever the real date.
    sys::FixedClock clock(QDateTime(bench::lastDay, QTime(21, 45)));
    const sys::Override<sys::Clock> seam(clock);
    SetFixedDecimals(true);

    try {
        if (wanted.value(0) == aloneOption)
            return measureAlone(wanted.value(1), wanted.value(2));
        installLargeShop();
        bool measured = true;
        // `&=` does not short-circuit: after a figure that failed, the next ones are still
        // measured.
        for (const bench::Figure& figure : bench::allFigures()) {
            if (isWanted(figure.name))
                measured &= measure(figure);
        }
        // Status 1 means that a figure could not be measured; one over its limit only prints
        // SHORT.
        return measured ? 0 : 1;
    } catch (const Error& error) {
        qWarning().noquote() << error.description();
        return 1;
    }
}
