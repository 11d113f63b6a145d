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
    void ProgInc();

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

    void step() { m_window.ProgInc(); }

private:
    const QPointer<QWidget> m_activeBefore = QApplication::activeWindow();
    FrmProgress& m_window;
};
