// Shows printed pages on screen, one or several at a time.
#pragma once

#include "platform/print/print_page.h"

#include <QAbstractScrollArea>

#include <functional>
#include <span>

struct PreviewZoom {
    enum class Fit { Percent, Width, Height, WholePages };

    const char* caption;
    Fit fit;
    int percent = 100;
    int across = 1;
    int down = 1;
};

// In the order of the page setup's list; an index into it is stored with each report.
std::span<const PreviewZoom> previewZooms();
constexpr int pageHeightZoom = 8;

class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    // `page` gives the page of an index from 0, and is asked only for the pages on screen.
    void setPages(QSizeF paperInches, int count, std::function<PrintPage(int)> page);
    // Shows the reason in the place of the pages.
    void showProblem(const QString& reason);

    void setZoom(const PreviewZoom& zoom);
    // Switches between the chosen zoom and a close-up; or the whole page, when the chosen zoom is close already.
    void toggleCloseUp();

    int pageCount() const { return m_pageCount; }
    // The first page on screen, from 1.
    int currentPage() const { return m_currentPage; }
    bool hasNext() const;
    bool hasPrevious() const { return m_currentPage > 1; }
    void showNext();
    void showPrevious();

signals:
    // The current page, the number of pages or the number on screen changed.
    void pagesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int pagesOnScreen() const { return m_shownZoom.across * m_shownZoom.down; }
    void goTo(int page);
    double pixelsPerInch() const;
    QSize contentSize() const;
    void updateScrollBars();

    QSizeF m_paper{1, 1};
    int m_pageCount = 0;
    int m_currentPage = 1;
    std::function<PrintPage(int)> m_page;
    QString m_problem;
    PreviewZoom m_chosenZoom;
    PreviewZoom m_shownZoom;
    bool m_isToggled = false;
};
