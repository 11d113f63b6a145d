/*
 * Asks at closing time whether to back up, with four buttons that each store their choice and
 * close the window. Below them stands a text about the kind of backup pointed at: a built-in one
 * at once, then a page from the network in its place if it arrives without an error. Pointing at a
 * button or moving the focus to it drives this through explain and fetchPage.
 */
#include "backoffice/backup/exit_dialog.h"

#include "backoffice/backup/backup_program.h"
#include "backoffice/support/banner.h"
#include "backoffice/support/maker_pages.h"
#include "controls/form_style.h"
#include "controls/pictures.h"
#include "platform/text/cp949.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr int pageTimeoutMs = 5000;
constexpr qint64 pageLimit = 256 * 1024;

// Shown until the maker's page has come, and in its place when there is none.
constexpr char aboutServer[] = "<h3>서버백업</h3>"
                               "<p>다른 컴퓨터의 공유 폴더나 USB 메모리에 자료를 보관합니다.<br>"
                               "이 컴퓨터가 고장 나도 자료를 되살릴 수 있습니다.</p>"
                               "<p>처음 한 번은 보관할 폴더를 묻습니다.</p>";
constexpr char aboutDisk[] = "<h3>하드백업</h3>"
                             "<p>이 컴퓨터의 백업 폴더에 날짜별로 자료를 보관합니다.<br>"
                             "잘못 지우거나 고친 자료를 되돌릴 수 있습니다.</p>"
                             "<p>디스크 고장에 대비하려면 서버백업도 함께 하세요.</p>";

} // namespace

frmMsgBackUp::frmMsgBackUp() : Window("frmMsgBackUp", "데이터 백업") {
    // A click on a link must not lead the text box away from the explanation, and without focus it
    // stays out of the Tab order of the buttons.
    Web1->setOpenLinks(false);
    Web1->setFocusPolicy(Qt::NoFocus);
    Web1->setMinimumWidth(440);
    Web1->document()->setDocumentMargin(12);
    // Escape stores no choice, so the result remains Stay.
    bindKey(Qt::Key_Escape, [this] { close(); });

    m_banner = banner("DATA 백업", "하드백업의 기본 폴더는 " + diskBackupFolder() + " 입니다.");
    setBody(Column{
        m_banner,
        m_picture,
        Grid(4, {makeChoice(ExitChoice::ServerBackup, "서버백업", "copy"),
                 makeChoice(ExitChoice::DiskBackup, "하드백업", "save"), makeChoice(ExitChoice::Stay, "취 소", "close"),
                 makeChoice(ExitChoice::NoBackup, "종 료", "exit")}),
        Web1,
    });
    m_picture->hide();
}

// Picture and banner share the top of the column, and just one of them is shown at a time.
void frmMsgBackUp::replaceBanner(const QPixmap& replacement) {
    m_picture->setPixmap(replacement);
    m_picture->show();
    m_banner->hide();
}

QPushButton* frmMsgBackUp::makeChoice(ExitChoice choice, const QString& caption, const QString& pictureName) {
    QPushButton* button = makeButton(QString("cmdResult_%1").arg(int(choice)), caption, [this, choice] {
        m_result = choice;
        close();
    });
    button->setIcon(picture(pictureName));
    button->setIconSize({24, 24});
    button->setFont(textFont(11, true));
    button->setMinimumSize(108, 53);
    // Mouse and keyboard both count. Every button but the disk one explains the server backup, and
    // the comparison avoids loading the same page again when the pointer moves between those.
    for (const QEvent::Type pointedAt : {QEvent::Enter, QEvent::FocusIn}) {
        onEvent(button, pointedAt, [this, disk = choice == ExitChoice::DiskBackup](QEvent&) {
            if (disk != m_explainsDisk)
                explain(disk);
            return false;
        });
    }
    return button;
}

// Calls explain directly, because m_explainsDisk starts as false and the comparison in makeChoice
// would skip the first text.
void frmMsgBackUp::onLoad() {
    InitFormStyle(this);
    explain(false);
}

// The built-in text is set before the request, so the text of the other kind never stands there
// while a page loads. It stays when there is no page address or the request fails.
void frmMsgBackUp::explain(bool disk) {
    m_explainsDisk = disk;
    Web1->setHtml(disk ? aboutDisk : aboutServer);
    const QUrl page = makerPage(disk ? "/html/tessaro/cs_close_hd.php" : "/html/tessaro/cs_close_server.php");
    if (!page.isEmpty())
        fetchPage(page);
}

void frmMsgBackUp::fetchPage(const QUrl& page) {
    QNetworkRequest request(page);
    request.setTransferTimeout(pageTimeoutMs);
    // Replacing the reply destroys the earlier one together with its connection, so a late page
    // about the other kind cannot overwrite this text.
    m_reply.reset(m_network.get(request));
    m_reply->setReadBufferSize(pageLimit);
    connect(m_reply.get(), &QNetworkReply::finished, this, [this, reply = m_reply.get()] {
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QByteArray bytes = reply->readAll();
        // Bytes that are not valid UTF-8 are read as CP949. Plain ASCII gives the same text either
        // way.
        Web1->setHtml(bytes.isValidUtf8() ? QString::fromUtf8(bytes) : text::fromCp949(bytes));
    });
}
