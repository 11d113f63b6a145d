/*
 * Reads the codes in one pass into lines of runs, then lays the runs out as text marks. The parser
 * carries the current part and font along, and each text or page code becomes a run with the font
 * of that moment. Page numbers stay symbolic until render fills them in, so one parsed text serves
 * every page.
 */
#include "grid/print/print_codes.h"

#include "platform/text/number.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr double lineSpacing = 1.15;

class Parser {
public:
    explicit Parser(QStringView codes) : m_rest(codes) {}

    // Usable only on an expiring parser, because the result is moved out.
    CodeText parse() && {
        while (!m_rest.isEmpty() && m_result.fault == CodeText::Fault::None) {
            const QChar next = take();
            if (next == u'/')
                readCode();
            else
                addText(next);
        }
        // The last line needs no "/n", and a closing "/n" adds no empty line: "a/n" gives one
        // line, "a/n/nb" three. After a fault this keeps the line begun before it.
        if (m_line.height > 0)
            endLine();
        return std::move(m_result);
    }

private:
    QChar take() {
        if (m_rest.isEmpty())
            return {};
        const QChar next = m_rest.front();
        m_rest = m_rest.sliced(1);
        return next;
    }

    void readCode() {
        const QChar code = take();
        // The position of the letter is the index into the line's parts. Codes that match no
        // branch are dropped together with their letter.
        if (const qsizetype part = QStringView(u"lcr").indexOf(code); part >= 0) {
            m_part = part;
        } else if (code == u'n') {
            endLine();
        } else if (code == u'/') {
            addText(code);
        } else if (code == u'f') {
            readFontCode();
        } else if (code == u'p') {
            // A "c" straight after "/p" always belongs to the code: "/pcm" prints the count and
            // then "m".
            const bool isCount = m_rest.startsWith(u'c') && take() == u'c';
            addRun(isCount ? CodeRun::Kind::PageCount : CodeRun::Kind::PageNumber);
        }
    }

    void readFontCode() {
        const QChar code = take();
        // Consumes one more character, and anything but 0 switches the style on.
        if (bool* style = styleOf(code)) {
            *style = take() != u'0';
        } else if (code == u'n') {
            m_font.name = readQuoted(CodeText::Fault::FontName).value_or(m_font.name);
        } else if (code == u'z') {
            // Text that is no number, or a size of 0 or less, keeps the size in force.
            if (const double size = readQuoted(CodeText::Fault::FontSize).value_or(QString()).toDouble(); size > 0)
                m_font.size = size;
        } else if (code == u's') {
            // Ten slots let the digit serve directly as the index. A slot not yet stored holds the
            // default font.
            if (const int slot = take().digitValue(); slot >= 0)
                m_slots[slot] = m_font;
        } else if (code.digitValue() > 0) {
            m_font = m_slots[code.digitValue()];
        }
    }

    bool* styleOf(QChar code) {
        // Must stay in the order of the letters searched below.
        const std::array styles{&m_font.bold, &m_font.italic, &m_font.underline, &m_font.strikeOut};
        const qsizetype index = QStringView(u"biuk").indexOf(code);
        return index < 0 ? nullptr : styles[index];
    }

    std::optional<QString> readQuoted(CodeText::Fault fault) {
        constexpr qsizetype longestValue = 100;
        // Skips the opening quote without looking at it.
        take();
        // The closing quote must be among the next 100 characters, so a value has at most 99. From
        // Name"/fb1 it takes 4 characters and leaves /fb1.
        const qsizetype length = m_rest.left(longestValue).indexOf(u'"');
        if (length < 0) {
            m_result.fault = fault;
            return std::nullopt;
        }
        const QString value = m_rest.first(length).toString();
        m_rest = m_rest.sliced(length + 1);
        return value;
    }

    void addText(QChar character) {
        std::vector<CodeRun>& runs = m_line.parts[m_part];
        // Characters join the last run while it is text in the same font. "Page /p of" therefore
        // gives three runs.
        if (runs.empty() || runs.back().kind != CodeRun::Kind::Text || runs.back().font != m_font)
            addRun(CodeRun::Kind::Text);
        runs.back().text += character;
    }

    void addRun(CodeRun::Kind kind) {
        m_line.parts[m_part].push_back({.kind = kind, .font = m_font});
        m_line.height = std::max(m_line.height, m_font.lineHeight() * lineSpacing);
    }

    void endLine() {
        // A line without runs still takes up height, here without the extra line spacing.
        if (m_line.height == 0)
            m_line.height = m_font.lineHeight();
        // Only the line starts anew; part and font carry over, so after "/rA/nB" the B is on the
        // right too.
        m_result.lines.push_back(std::exchange(m_line, {}));
    }

    QStringView m_rest;
    CodeText m_result;
    CodeLine m_line;
    std::size_t m_part = 0;
    PrintFont m_font;
    std::array<PrintFont, 10> m_slots;
};

// Plain texts only, one for each change of font.
std::vector<CodeRun> filledIn(const std::vector<CodeRun>& runs, int pageNumber, int pageCount) {
    std::vector<CodeRun> texts;
    for (const CodeRun& run : runs) {
        // Joins neighbours of one font, so a number and the words around it are measured and drawn
        // as one text.
        if (texts.empty() || texts.back().font != run.font)
            texts.push_back({.font = run.font});
        texts.back().text += run.printed(QString::number(pageNumber), QString::number(pageCount));
    }
    return texts;
}

} // namespace

QString CodeRun::printed(const QString& pageNumber, const QString& pageCount) const {
    if (kind == Kind::Text)
        return text;
    return kind == Kind::PageNumber ? pageNumber : pageCount;
}

double CodeText::height() const {
    double total = 0;
    for (const CodeLine& line : lines)
        total += line.height;
    return total;
}

PrintPage CodeText::render(double width, int pageNumber, int pageCount) const {
    PrintPage page;
    double bottom = 0;
    for (const CodeLine& line : lines) {
        bottom += line.height;
        for (std::size_t part = 0; part < line.parts.size(); ++part) {
            PrintPage runs;
            double end = 0;
            for (const CodeRun& run : filledIn(line.parts[part], pageNumber, pageCount)) {
                // Placed upward from the line's bottom, so runs of different sizes share their
                // lower edge.
                runs.marks.emplace_back(TextMark{{end, -run.font.lineHeight()}, run.text, run.font});
                end += run.font.textWidth(run.text);
            }
            // The left part has none of the spare width before it, the centre half, the right all.
            page.append(std::move(runs), {(width - end) * part / 2, bottom});
        }
    }
    return page;
}

CodeText parsePrintCodes(const QString& codes) {
    return Parser(codes).parse();
}

QString escapePrintCodes(QString text) {
    // "1/2" becomes "1//2", which the parser reads back as "1/2".
    return text.replace(u'/', "//");
}

QString fontCodes(const PrintFont& font) {
    // The name is joined outside the arg pattern, so a % in it is not taken for a placeholder. The
    // size is written as a whole number, and the styles as 0 or 1.
    return "/fn\"" + font.name +
           QString("\"/fz\"%1\"/fb%2/fi%3/fu%4/fk%5")
               .arg(text::toInt(font.size))
               .arg(font.bold)
               .arg(font.italic)
               .arg(font.underline)
               .arg(font.strikeOut);
}
