#pragma once
// Small containers of the window kit: segments that select a page and a tab
// panel of pages. Each places the controls it holds at their window coordinates,
// so a control's row in its layout table reads the same inside a panel.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QStackedWidget;
class QTabBar;

namespace orrimax {

// Calls `chosen` with the id of the segment of `group` the user chose: by a
// click or a key, reported once when released, or ticked with no press under
// way, as assistive technology's "Toggle" ticks it. A segment ticked from code
// with the group's signals blocked is not reported.
void onSegmentChosen(QButtonGroup* group, QObject* context, std::function<void(int id)> chosen);

// Titled segments of equal width in a row, one selected at a time; a segment
// chosen by a click, the keyboard or assistive technology raises `chosen`.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    SegmentedControl(const QStringList& titles, int segmentWidth, QWidget* parent = nullptr);
    void setSelected(int index);  // selects without raising `chosen`
    int selected() const;
    QSize sizeHint() const override;

signals:
    void chosen(int index);

private:
    QButtonGroup* group_;
    int segmentWidth_;
    int count_;
};

// Tabs over pages; every page covers the whole panel, so controls on it keep
// the panel's coordinates.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& titles, QWidget* parent = nullptr);
    QWidget* page(int index) const;
    QTabBar* tabBar() const { return bar_; }
    void arrange(int width, int height);

private:
    QTabBar* bar_;
    QStackedWidget* pages_;
    QWidget* frame_;
};

}  // namespace orrimax
