#include "common/progress_window.h"

#include "platform/ui/application.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int smallBlock = 100;
constexpr int barLimit = 32767;

} // namespace

FrmProgress::FrmProgress() : Window("FrmProgress", {}) {
    markAsPrompt();
    for (QProgressBar* bar : {m_items, m_blocks}) {
        bar->setTextVisible(false);
        bar->setFixedSize(499, 19);
    }
    setBody(ui::Column{m_items, m_blocks});
}

void FrmProgress::SetFormMode(const QString& title, int maxval) {
    setWindowTitle(title);

    int blocks = 1;
    m_lastBlockSize = 0;
    if (maxval > barLimit * barLimit) {
        m_items->setMaximum(barLimit);
        blocks = barLimit;
    } else if (maxval > smallBlock) {
        const int blockSize = maxval <= barLimit * smallBlock ? smallBlock : barLimit;
        m_items->setMaximum(blockSize);
        blocks = maxval / blockSize + 1;
        m_lastBlockSize = maxval % blockSize;
    } else if (maxval > 0) {
        m_items->setMaximum(maxval);
    }
    m_blocks->setMaximum(blocks);
    m_items->setValue(0);
    m_blocks->setValue(1);

    open();
    ui::repaintNow();
}

void FrmProgress::ProgIncBy(int items) {
    // A bar paints itself at every change, which would cost more than most loops' work; this way it waits for the
    // next paint.
    setUpdatesEnabled(false);
    for (int item = 0; item < items; ++item)
        countItem();
    setUpdatesEnabled(true);
    ui::keepPainted();
}

void FrmProgress::countItem() {
    if (m_items->value() < m_items->maximum()) {
        m_items->setValue(m_items->value() + 1);
        return;
    }
    m_items->setValue(1);
    if (m_blocks->value() == m_blocks->maximum()) {
        m_blocks->setValue(1);
        return;
    }
    m_blocks->setValue(m_blocks->value() + 1);
    if (m_blocks->value() == m_blocks->maximum() && m_lastBlockSize > 0)
        m_items->setMaximum(m_lastBlockSize);
}

void StagedProgress::partDone(qint64 done, qint64 whole) {
    // A file that grows while it is copied may go past the size it had.
    const qint64 part = whole > 0 ? std::min(done, whole) * partsPerStage / whole : 0;
    showParts(m_stagesDone * partsPerStage + int(part));
}

void StagedProgress::stageDone() {
    showParts(++m_stagesDone * partsPerStage);
    ui::repaintNow();
}

void StagedProgress::showParts(int parts) {
    if (parts > m_partsShown)
        m_progress.step(parts - std::exchange(m_partsShown, parts));
}
