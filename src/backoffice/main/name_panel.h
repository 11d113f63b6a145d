// The office's trade name at the right end of the tool bar.
#pragma once

#include <QLabel>

class NamePanel : public QLabel {
public:
    NamePanel();

    // A long name gets a smaller font, which then stays.
    void showName(const QString& name);
    // Exchanges the colours and shows the marker.
    void markAsNetworkClient();
};

// White, bold and large on light blue.
void StyleCaptionLabel(QLabel* label);
