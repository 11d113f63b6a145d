#include "masterdata/addresses/update_panel.h"

#include "common/messages.h"
#include "core/startup/server_addresses.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using namespace ui;

namespace {

constexpr QColor installedColor{0, 0, 255};
constexpr QColor oldColor{255, 0, 0};

const QString failedText = "우편번호 최신 업데이트 실패하였습니다.";

QLabel* legend(const QString& name, const QString& text, const QColor& color) {
    QLabel* label = named(new QLabel(text), name);
    setTextColor(label, color);
    return label;
}

void mark(QCheckBox* box, const QColor& color, bool bold) {
    QFont font = box->font();
    font.setBold(bold);
    box->setFont(font);
    setTextColor(box, color);
}

} // namespace

AddressUpdatePanel::AddressUpdatePanel()
    : m_all(named(new QCheckBox("전체"), "chkAreaDBAll")),
      m_progress(named(new QProgressBar, "RoadPostProgressBar")),
      m_notice(legend("sspDownloadMessage", "다운로드 진행 중입니다. 잠시만 기다려주십시요...", color::accent)) {
    for (const Province& province : provinces())
        m_provinces.append(named(new QCheckBox(province.caption), "chkAreaDB_" + QString::number(m_provinces.size())));
    auto* start = named(new QPushButton("다운로드"), "cmdDownloadStart");
    auto* exit = named(new QPushButton("닫기"), "cmdExit");
    m_notice->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    const Column content{
        Row{m_all, legend("Label3", "(※ 전체 다운로드시 용량이 1.5GB 정도 됩니다.)", color::mutedText), Stretch{}},
        Grid(5, {m_provinces.begin(), m_provinces.end()}),
        Stretch{},
        legend("Label6", "파란색 글자로 표시된 지역은 사용자PC에 설치된 DB목록 입니다.", installedColor),
        legend("Label7", "빨간색 글자로 표시된 지역은 구버전 DB목록 입니다.", oldColor),
        m_progress,
        Row{m_notice, Stretch{}, start, exit},
    };
    Group("지역별 도로명주소 DB", content).addTo(*layout);
    setFocusProxy(m_all);

    connect(m_all, &QCheckBox::toggled, this, &AddressUpdatePanel::tickAll);
    connect(start, &QPushButton::clicked, this,
            [this] { trap("DownloadAreaFiles of Form frmZipcode", [this] { DownloadAreaFiles(); }); });
    connect(exit, &QPushButton::clicked, this, &AddressUpdatePanel::dismissed);
}

void AddressUpdatePanel::ResetAreaChecks() {
    m_all->setChecked(false);
    tickAll(false);
    for (QCheckBox* box : m_provinces)
        mark(box, color::text, false);
    m_progress->setValue(0);
}

void AddressUpdatePanel::MarkInstalledAreas() {
    for (int index = 0; const Province& province : provinces()) {
        if (province.isInstalled())
            mark(m_provinces[index], IsOldAreaDB(province) ? oldColor : installedColor, true);
        ++index;
    }
}

void AddressUpdatePanel::tick(int province) {
    m_provinces[province]->setChecked(true);
}

void AddressUpdatePanel::tickAll(bool ticked) {
    for (QCheckBox* box : m_provinces) {
        box->setChecked(ticked);
        box->setEnabled(!ticked);
    }
}

QList<Province> AddressUpdatePanel::chosenProvinces() const {
    QList<Province> chosen;
    for (int index = 0; index < m_provinces.size(); ++index) {
        if (m_provinces[index]->isChecked())
            chosen.append(provinces()[index]);
    }
    return chosen;
}

bool AddressUpdatePanel::confirm(const QList<Province>& chosen) const {
    QStringList captions;
    for (const Province& province : chosen)
        captions.append(province.caption);
    const bool all = m_all->isChecked();
    return MsgYesNo("정말 [" + (all ? m_all->text() : captions.join(", ")) +
                        "] 도로명 우편번호로 업데이트 하시겠습니까?\r\n\r\n" +
                        (all ? "컴퓨터환경에 따라 다르지만 대략 5 ~ 10분의 시간이 소요 될 수 있으며,"
                             : "컴퓨터환경에 따라 수분의 시간이 소요될수 있으며,") +
                        "\r\n업데이트 도중 다른작업은 할 수 없습니다.",
                    {}, DefaultButton::Second);
}

void AddressUpdatePanel::DownloadAreaFiles() {
    const QList<Province> chosen = chosenProvinces();
    if (chosen.isEmpty())
        return MsgPlain("다운로드 할 항목에 체크를 해주세요!");
    if (makerWebHost().isEmpty())
        return MsgWarn(failedText + "\r\n\r\n다운로드 서버가 설정되어 있지 않습니다.");
    if (!confirm(chosen))
        return;

    const bool stopsWhenNotFetched = !m_all->isChecked();
    const QList<DownloadResult> results = fetch(chosen, stopsWhenNotFetched);
    if (stopsWhenNotFetched && results.last().outcome == Download::NotFetched)
        return MsgWarn(chosen[results.size() - 1].archiveName() +
                       " 파일이 존재하지 않습니다.\r\n\r\n제트케이소프트에 연락을 주세요!");

    QStringList refusals;
    for (const DownloadResult& result : results) {
        if (!result.refusal.isEmpty())
            refusals.append(result.refusal);
    }
    if (std::ranges::all_of(results,
                            [](const DownloadResult& result) { return result.outcome == Download::Installed; }))
        MsgInfo("우편번호 최신 업데이트가 정상적으로 완료 되었습니다.");
    else
        MsgWarn(refusals.isEmpty() ? failedText : failedText + "\r\n\r\n" + refusals.join("\r\n"));
    emit downloaded();
}

QList<DownloadResult> AddressUpdatePanel::fetch(const QList<Province>& chosen, bool stopsWhenNotFetched) {
    const WaitCursor hourglass;
    setDownloading(true);
    const auto ending = qScopeGuard([this] { setDownloading(false); });
    m_progress->setRange(0, static_cast<int>(chosen.size()));
    m_progress->setValue(0);

    QList<DownloadResult> results;
    for (const Province& province : chosen) {
        repaintNow();
        results.append(downloadProvince(province));
        if (results.last().outcome != Download::NotFetched)
            m_progress->setValue(static_cast<int>(results.size()));
        else if (stopsWhenNotFetched)
            break;
    }
    return results;
}

// Events go on while a file comes in, so the window must take no keys or clicks meanwhile.
void AddressUpdatePanel::setDownloading(bool downloading) {
    m_downloading = downloading;
    m_notice->setVisible(downloading);
    window()->setEnabled(!downloading);
    if (!downloading)
        setFocus();
}
