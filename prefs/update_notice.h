#pragma once
// The update notice: a small floating window that names the published
// version, the running one, shows the release notes and offers to download
// the new version or visit Orrimax's site. The server's texts are shown
// as plain text and the notes without running anything or loading anything
// further; their links open in the user's browser.
#include <QTextBrowser>

#include "platform/tool_window.h"

class QLabel;
class QPushButton;

namespace orrimax::prefs {

// Release notes: rich text only, nothing fetched for images or style sheets.
class NotesBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit NotesBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class UpdateNotice : public ToolWindow {
    Q_OBJECT
public:
    explicit UpdateNotice(QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    QLabel* runningVersion() const { return running_; }
    NotesBrowser* notes() const { return notes_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* downloadButton() const { return download_; }
    QPushButton* siteButton() const { return site_; }

    static QString headingFor(const QByteArray& published);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openLink(const QUrl& url);

    QLabel* heading_;
    QLabel* running_;
    NotesBrowser* notes_;
    QPushButton* close_;
    QPushButton* download_;
    QPushButton* site_;
};

}  // namespace orrimax::prefs
