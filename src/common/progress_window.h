// The progress window of long loops.
#pragma once

#include "platform/ui/window.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>

// The upper bar counts the items of the current block, the lower one the blocks.
class FrmProgress : public ui::Window {
public:
    FrmProgress();

    // Shows the window, set for `maxval` items.
    void SetFormMode(const QString& title, int maxval);
    void ProgInc() { ProgIncBy(1); }
    // As many ProgInc, painted once.
    void ProgIncBy(int items);

private:
    void countItem();

    QProgressBar* m_items = make<QProgressBar>("ProgressBar1_0");
    QProgressBar* m_blocks = make<QProgressBar>("ProgressBar1_1");
    int m_lastBlockSize = 0;
};

// Shows the progress window while it lives, so that it also goes when the loop fails. The keyboard then
// returns to the window that had it.
class Progress {
public:
    Progress(const QString& title, int count) : m_window(ui::window<FrmProgress>()) {
        m_window.SetFormMode(title, count);
    }
    ~Progress() {
        m_window.close();
        if (m_activeBefore)
            m_activeBefore->activateWindow();
    }
    Q_DISABLE_COPY_MOVE(Progress)

    void step(int items = 1) { m_window.ProgIncBy(items); }

private:
    const QPointer<QWidget> m_activeBefore = QApplication::activeWindow();
    FrmProgress& m_window;
};

// The progress window of a job in a few long stages, such as a backup's copies. The bar moves within a stage as far as
// the stage tells, and is painted at once when a stage is done: what comes next may paint nothing for a while.
class StagedProgress {
public:
    StagedProgress(const QString& title, int stages) : m_progress(title, stages * partsPerStage) {}

    // How much of the running stage's work is done.
    void partDone(qint64 done, qint64 whole);
    void stageDone();

private:
    static constexpr int partsPerStage = 25; // steps of the bar within one stage
    void showParts(int parts);

    Progress m_progress;
    int m_stagesDone = 0;
    int m_partsShown = 0;
};
