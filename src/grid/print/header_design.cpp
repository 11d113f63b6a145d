/*
 * Converts between parsed print codes and a fixed table of texts with one font each. Reading
 * merges the runs of a part into one text, and writing produces codes again from the parts that
 * have text.
 */
#include "grid/print/header_design.h"

#include <algorithm>

HeaderDesign HeaderDesign::of(const CodeText& parsed) {
    HeaderDesign design;
    for (int line = 0; line < std::min<int>(lineCount, parsed.lines.size()); ++line) {
        for (int part = 0; part < partCount; ++part) {
            Part& loaded = design.lines[line][part];
            for (const CodeRun& run : parsed.lines[line].parts[part]) {
                // Runs that print nothing may still change the font, so it is taken again until
                // text appears.
                if (loaded.text.isEmpty())
                    loaded.font = run.font;
                loaded.text += run.printed(pageNumber, pageCount);
            }
        }
    }
    return design;
}

QString HeaderDesign::codes() const {
    QString codes;
    qsizetype lengthWithText = 0;
    for (int line = 0; line < lineCount; ++line) {
        QString parts;
        for (int part = 0; part < partCount; ++part)
            parts += GetCellData(part, line);
        codes += parts + "/n";
        if (!parts.isEmpty())
            lengthWithText = codes.size();
    }
    return codes.left(lengthWithText);
}

QString HeaderDesign::GetCellData(int part, int line) const {
    const auto& [text, font] = lines[line][part];
    if (text.isEmpty())
        return {};
    const QString alignment = QString('/') + "lcr"[part];
    // Escaping comes first, or it would also escape the slashes of the page codes put in here.
    return fontCodes(font) + alignment +
           escapePrintCodes(text)
               .replace(pageNumber + 'c', "/p" + alignment + 'c') // "/pc" would be the page count
               .replace(pageNumber, "/p")
               .replace(pageCount, "/pc");
}
