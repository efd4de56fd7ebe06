#pragma once
// The help browser: the topic list down the left, the dark header bar naming
// the topic, and below it one page per topic built from the page table
// (core/help/help_pages.h). The selected row decides page and header; a list
// that loses its selection leaves both on the last topic shown.
#include <QList>

#include "core/help/help_navigation.h"
#include "platform/tool_window.h"

class QLabel;
class QListWidget;
class QStackedWidget;

namespace orrimax {
class PictureCanvas;
class ShapeWidget;
}  // namespace orrimax

namespace orrimax::help {

inline constexpr int kHelpWidth = 650;
inline constexpr int kHelpHeight = 440;

class HelpBrowser : public ToolWindow {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    QListWidget* topicList() const { return list_; }
    QLabel* header() const { return header_; }
    QStackedWidget* pages() const { return pages_; }
    int page() const { return nav_.page(); }
    // The picture canvas of a page (null for pages without one).
    PictureCanvas* pictureOf(int page) const { return pictures_.value(page); }
    QLabel* textOf(int page) const { return texts_.value(page); }

    // Shows topic `topic` and selects its row; out-of-range topics change nothing.
    Q_INVOKABLE void showTopic(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPage(int index);
    void buildLegend(QWidget* page, int index);
    void topicChanged(int row);
    void stretch(int width, int height);

    HelpNavigation nav_;
    ShapeWidget* bar_;
    QLabel* header_;
    QListWidget* list_;
    QStackedWidget* pages_;
    QList<PictureCanvas*> pictures_;
    QList<QLabel*> texts_;
};

// Opens the help browser at the page of the topic titled `title` ("Orbits");
// for the Help menus and buttons of the tool windows.
void openHelpTopic(const char* title);

}  // namespace orrimax::help
