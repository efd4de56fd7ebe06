#pragma once
// A row of exclusive segments (quadrant "1" to "4", "Horizontal" /
// "Vertical"). A click reports the segment, and so does a segment ticked by
// assistive technology; selecting one from code reports
// nothing, so the window decides what a programmatic selection means.
#include <QWidget>

class QButtonGroup;

namespace orrimax::vectors {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    // Segments with their titles and widths in points; the control fits them.
    SegmentedControl(const QStringList& titles, int segmentWidth, QWidget* parent = nullptr);

    int selected() const;
    // Selects a segment without reporting it; out-of-range indexes are ignored.
    void select(int index);
    QString title(int index) const;

signals:
    void segmentClicked(int index);

private:
    QButtonGroup* group_;
};

}  // namespace orrimax::vectors
