// PopNote.exe <text>/T<time>: shows a notice that fades away by itself. It takes neither the focus nor a click.
#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int defaultTimeMs = 500;
constexpr int readingTimeMs = 600; // added to the time asked for, which alone is too short to read a sentence
constexpr int fadeTimeMs = 250;
constexpr int maxWidth = 720;

struct Notice {
    QString text;
    int timeMs = defaultTimeMs;
};

// The text is not quoted and may itself hold "/T", so only the end of the line is a switch.
Notice parseCommandLine(const QString& line) {
    const QRegularExpressionMatch time = QRegularExpression(R"(/T(\d{1,5})$)").match(line);
    if (!time.hasMatch())
        return {line.trimmed()};
    return {line.left(time.capturedStart()).trimmed(), time.captured(1).toInt()};
}

void showCentred(QLabel& label, const QString& text) {
    label.setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    label.setAttribute(Qt::WA_ShowWithoutActivating);
    label.setStyleSheet("background: #1f3a5f; color: white; border: 1px solid #142842; padding: 20px 36px;"
                        "font: bold 18px NanumGothic;");
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignCenter);
    label.setText(text);
    label.adjustSize();
    if (label.width() > maxWidth) {
        label.setWordWrap(true);
        label.resize(maxWidth, label.heightForWidth(maxWidth));
    }
    label.move(label.screen()->availableGeometry().center() - label.rect().center());
    label.show();
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    const Notice notice = parseCommandLine(words.join(u' '));
    if (notice.text.isEmpty())
        return EXIT_FAILURE;

    int ownName = 1; // nothing in the text may be taken for one of Qt's options
    QApplication application(ownName, argv);
    QLabel label;
    showCentred(label, notice.text);

    QPropertyAnimation fade(&label, "windowOpacity");
    fade.setDuration(fadeTimeMs);
    fade.setEndValue(0.0);
    QObject::connect(&fade, &QPropertyAnimation::finished, &application, &QApplication::quit);
    QTimer::singleShot(notice.timeMs + readingTimeMs, &fade, [&] { fade.start(); });
    return QApplication::exec();
}
