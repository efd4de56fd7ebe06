/*
 * Lays out the update notice at fixed coordinates and fills it from two independent requests sent
 * by the constructor, one for the heading and one for the release notes. The replies may come in
 * either order, and each touches its own widget. A click on a link in the notes goes to
 * openLink(), which makes the address absolute and passes on accepted schemes to the services. The
 * keys work by clicking the buttons, so both ways share the same handlers.
 */
#include "prefs/update_notice.h"

#include "platform/text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "platform/app.h"
#include "core/app/links.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "prefs/update_check.h"

namespace orrimax::prefs {

namespace {
// The rectangles in the constructor are written for this size: the labels run from 20 to 568,
// which leaves 20 on either side of 588, and the notes end at 76 + 341 = 417, above the buttons
// that start at 439. A change here means moving them too.
constexpr int kWidth = 588;
constexpr int kHeight = 481;
}  // namespace

NotesBrowser::NotesBrowser(QWidget* parent) : QTextBrowser(parent) {
    // With link opening off, a click emits anchorClicked and the browser stays on the notes.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

// The base class would look the name up as a file; this override answers each request with an
// empty variant.
QVariant NotesBrowser::loadResource(int, const QUrl&) { return {}; }

// The heading is one line: the line end a version file usually ends in is
// dropped, and a break inside the text reads as a space.
QString UpdateNotice::headingFor(const QByteArray& published) {
    // A reply of "9.3\r\n" loses the line feed, then the carriage return, and gives "Orrimax v9.3
    // is now available".
    QString version = QString::fromUtf8(published);
    while (!version.isEmpty() && version.back().isSpace()) version.chop(1);
    for (QChar& ch : version)
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char('\t')) ch = QLatin1Char(' ');
    return QStringLiteral("Orrimax v") + version + QStringLiteral(" is now available");
}

UpdateNotice::UpdateNotice(QWidget* parent) : ToolWindow(QStringLiteral("updatewindow"), parent) {
    setWindowFlag(Qt::Tool);
    setWindowTitle(QString());
    setContentSize(kWidth, kHeight, true);
    QWidget* c = content();

    heading_ = layout::label(c, QStringLiteral("StaticText1"), QStringLiteral("The following update is available"),
                             QRect(20, 8, 548, 29), 18, false, Qt::AlignCenter);
    close_ = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), QRect(20, 441, 125, 20));
    close_->setText(QStringLiteral("Close Window"));
    layout::setFont(close_, 12);
    download_ = layout::make<QPushButton>(c, QStringLiteral("PushButton2"), QRect(444, 439, 124, 22));
    download_->setText(QStringLiteral("Download"));
    download_->setDefault(true);
    site_ = layout::make<QPushButton>(c, QStringLiteral("PushButton3"), QRect(157, 441, 179, 20));
    site_->setText(QStringLiteral("Go to ") + qs(links::kProductHost));
    layout::setFont(site_, 12);
    running_ = layout::label(c, QStringLiteral("Label1"), QStringLiteral("The following update is available"),
                             QRect(20, 35, 548, 29), 13, false, Qt::AlignCenter);
    layout::setTextColour(running_, QColor(51, 51, 51));
    notes_ = layout::make<NotesBrowser>(c, QStringLiteral("updateViewer"), QRect(0, 76, kWidth, 341));

    // Each call puts its second widget right after its first, so the calls go from the head of the
    // chain to its end.
    setTabOrder(close_, download_);
    setTabOrder(download_, site_);
    setTabOrder(site_, notes_);

    // Hiding keeps the object, and the requests belong to the constructor, so a notice shown again
    // keeps the texts it has.
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    connect(download_, &QPushButton::clicked, this, [] { Services::get().openUrl(qs(links::kDownloadPage)); });
    connect(site_, &QPushButton::clicked, this, [] { Services::get().openUrl(qs(links::kProductSite)); });
    connect(notes_, &QTextBrowser::anchorClicked, this, &UpdateNotice::openLink);

    if (App* a = App::instance()) running_->setText(QStringLiteral("You are currently using Orrimax v") + a->version());

    // The heading names what the server publishes now, as it sends it.
    const UpdateEndpoints& e = UpdateEndpoints::current();
    Services::get().httpGet(e.version, e.versionHttp, this, [this](const HttpResult& r) {
        heading_->setText(headingFor(r.ok ? r.body : QByteArray()));
    });
    // The address is copied into the callback because e refers to the shared endpoints, which may
    // change before the reply arrives, while the links belong to the page that was asked for.
    Services::get().httpGet(e.releaseNotes, e.notesHttp, this, [this, page = e.releaseNotes](const HttpResult& r) {
        if (r.ok) {
            notes_->setHtml(QString::fromUtf8(r.body));
            // The page's own address, which its relative links are written against.
            notes_->document()->setBaseUrl(page);
        } else notes_->setPlainText(QStringLiteral("The release notes could not be loaded."));
    });
}

void UpdateNotice::openLink(const QUrl& url) {
    // Resolving comes before the scheme test because a relative link such as "changes.html" has no
    // scheme until it takes the page's. Links with other schemes, file for instance, are ignored.
    const QUrl target = notes_->document()->baseUrl().resolved(url);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("mailto"))
        Services::get().openUrl(target.toString());
}

// A key gets here when the child with the focus has not used it. The handled keys return early, so
// the base class does not act on them as well.
void UpdateNotice::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: close_->click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: download_->click(); return;
    default: ToolWindow::keyPressEvent(event);
    }
}

}  // namespace orrimax::prefs
