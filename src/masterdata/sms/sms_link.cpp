#include "masterdata/sms/sms_link.h"

#include "common/messages.h"
#include "common/text_files.h"
#include "grid/ticks.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

const QString withoutList = "0";

QString programIn(const QString& folder) {
    return QDir(folder).absoluteFilePath("REDIZ.exe");
}

// Collects the lines of the file, and the user's decision about repeated numbers.
class TelList {
public:
    // False when the user cancels.
    bool add(const QString& name, const QString& number) {
        if (IsDupNumber(number)) {
            if (!m_dropDuplicates)
                m_dropDuplicates = askAboutDuplicates();
            if (m_dropDuplicates != ui::Answer::No)
                return m_dropDuplicates == ui::Answer::Yes;
        }
        m_numbers << number;
        m_lines += name + ',' + number + "\r\n";
        return true;
    }

    const QString& lines() const { return m_lines; }

private:
    bool IsDupNumber(const QString& number) const { return m_numbers.contains(number); }

    static ui::Answer askAboutDuplicates() {
        return MsgYesNoCancel("\r\n선택한 고객중에 핸드폰 번호가 중복 되어 있는 고객이 있습니다.  \r\n\r\n"
                              "  - 중복 제거 하시겠으면 [예]\r\n\r\n"
                              "  - 중복 전송 하시겠으면 [아니요]\r\n\r\n"
                              "  - 전송 취소 하시겠으면 [취소]\r\n\r\n"
                              "를 선택 하세요.\r\n");
    }

    QString m_lines;
    QSet<QString> m_numbers;
    std::optional<ui::Answer> m_dropDuplicates;
};

bool addTickedRows(TelList& list, const CellTable& grid, const RecipientColumns& columns) {
    static const QRegularExpression separators("[;:,\r\n]");
    for (const int row : tickedRows(grid, columns.tick)) {
        const QString name = grid.text(row, columns.name).remove(separators);
        for (const QString& piece : grid.text(row, columns.number).split(',')) {
            if (!piece.trimmed().isEmpty() && !list.add(name, piece.trimmed()))
                return false;
        }
    }
    return true;
}

} // namespace

bool TransFromSpread(const CellTable& grid, const RecipientColumns& columns, MessageKind kind) {
    if (kind != MessageKind::Text) {
        MsgInfo("팩스,음성은 현재 지원하지 않은 기능입니다.");
        return false;
    }
    const QString folder = FindSMSProgramFolder();
    if (folder.isEmpty())
        return false;

    const bool hasRecipients = !tickedRows(grid, columns.tick).isEmpty();
    if (!hasRecipients &&
        !MsgYesNo("전송할 자료를 선택하지 않았습니다.\r\n그래도, 문자전송 프로그램을 실행할까요?", "SMS"))
        return false;
    const QString listFile = QDir(folder).absoluteFilePath("ExternTelNo.txt");
    const bool hasList = hasRecipients && CreateTelListFile(grid, listFile, columns);

    const bool started = sys::launcher().start(programIn(folder), {hasList ? listFile : withoutList}, folder);
    if (!started)
        MsgWarn("문자전송 프로그램을 실행할 수 없습니다.\r\n파일명:" + programIn(folder));
    return started;
}

bool CreateTelListFile(const CellTable& grid, const QString& path, const RecipientColumns& columns) {
    TelList list;
    const bool complete = addTickedRows(list, grid, columns);
    const bool written =
        trap("CreateTelListFile of Module modSMSLink", [&] { sys::writeFile(path, text::toCp949(list.lines())); });
    return complete && written;
}

QString FindSMSProgramFolder() {
    if (FileExists(programIn(sys::programFolder())))
        return sys::programFolder();

    const QString folder = settings::Store("제콘SMS").read("환경설정", "AppPath");
    if (folder.isEmpty())
        MsgInfo("문자전송 실행파일을 찾을 수 없습니다.");
    else if (!FileExists(programIn(folder)))
        MsgInfo("문자전송 프로그램을 찾을 수 없습니다.\r\n파일명:" + programIn(folder) +
                "\r\n제트케이소프트 홈페이지에서 문자전송 프로그램을 다운받아 설치하세요.");
    else
        return folder;
    return {};
}
