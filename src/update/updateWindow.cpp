// Names as in docs/GLOSSARY.md.
#include "update/updateWindow.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QPointer>
#include <QStringDecoder>
#include <algorithm>

#include "core/ImplicitInstance.h"
#include "help/Links.h"
#include "help/WindowText.h"
#include "help/selfTest.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"

updateWindow::updateWindow()
    : RecalloWindow(tr("Update"), QSize(300, 120)),
      StaticText1(fontLabel(tr("Checking for updates..."), content(), QStringLiteral("Arial"), 12, false)),
      ProgressBar1(new QProgressBar(content())),
      PushButton1(new PushButton(tr("&Cancel"), content(), false)),
      hp(new HTTPSocket(this)) {
    // The window deletes itself once closed, so ShowModal keeps only a QPointer to it across its
    // event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    // Other windows of the program take no input while the check runs.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Checking for updates..."));
    // The designed arrangement, in pixels at the desktop's default font.
    atLeast(StaticText1, 260, 22);
    atLeast(ProgressBar1, 260, 20);
    atLeast(PushButton1, 80, 28);
    setLayoutOf(content(), column()
                               .gap(14)
                               .add(row().gap(20).grow(StaticText1).gap(20))
                               .gap(8)
                               .add(row().gap(20).grow(ProgressBar1).gap(20))
                               .gap(16)
                               .add(row().stretch().add(PushButton1).gap(20))
                               .gap(12)
                               .stretch());
    // Enter and Escape both press Cancel, which only closes the window.
    PushButton1->setDefault(true);
    PushButton1->setCancel(true);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
    // The socket reports through these callbacks, one for a received page and one for an error
    // code, and both hand over to this window's handlers.
    hp->PageReceived = [this](const QString& url, int status, const HTTPSocket::Headers& headers,
                              const QByteArray& content) { hp_PageReceived(url, status, headers, content); };
    hp->Error = [this](int code) { hp_Error(code); };
}

QString& updateWindow::serverAddress() {
    // A single address shared by every update window, empty until something assigns to it.
    static QString address;
    return address;
}

QString updateWindow::documentUrl() {
    QString base = serverAddress();
    if (base.isEmpty())
        base = qEnvironmentVariable("RECALLO_UPDATE_SERVER");
    if (base.isEmpty())
        base = QStringLiteral(RECALLO_UPDATE_SERVER);
    // The slash is added only when missing, so a base given with or without a trailing slash
    // yields the same document address.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("Updates/recallo.xml");
}

void updateWindow::Event_Open() {
    // A range of 0 to 0 turns the bar into a busy indicator, because the download's progress is
    // unknown.
    ProgressBar1->setRange(0, 0);
    hp->Get(documentUrl());
    if (selfTest* test = existingInstance<selfTest>())
        test->close();
}

void updateWindow::Event_Close() {
    hp->Abort();
    // Ends the loop ShowModal waits in, whichever way the window closes: answer, error, Cancel or
    // the title bar.
    if (modalLoop_)
        modalLoop_->quit();
}

void updateWindow::ShowModal() {
    // A window closed before this call returns at once instead of waiting in a loop that nothing
    // would end.
    if (isClosed())
        return;
    QPointer<updateWindow> self(this);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    // Closing may already have deleted the window; the QPointer is then null and the member is not
    // touched.
    if (self)
        self->modalLoop_ = nullptr;
}

QString updateWindow::startTag(const QString& name) { return QLatin1Char('<') + name + QLatin1Char('>'); }

QString updateWindow::endTag(const QString& name) { return QStringLiteral("</") + name + QLatin1Char('>'); }

// The search ignores case, so <currentversion> matches. In "<A>1</A><A>2</A>" the value of A is
// "1", and "<A>1" without an end tag gives an empty string.
QString updateWindow::returnValue(const QString& document, const QString& name) {
    const QString start = startTag(name);
    const qsizetype s = document.indexOf(start, 0, Qt::CaseInsensitive);
    if (s < 0)
        return {};
    const qsizetype a = s + start.size();
    const qsizetype e = document.indexOf(endTag(name), a, Qt::CaseInsensitive);
    if (e < 0)
        return {};
    return document.mid(a, e - a);
}

// Separate from returnValue, whose empty result cannot tell "<A></A>" from a document without A.
bool updateWindow::hasElement(const QString& document, const QString& name) {
    const QString start = startTag(name);
    const qsizetype s = document.indexOf(start, 0, Qt::CaseInsensitive);
    return s >= 0 && document.indexOf(endTag(name), s + start.size(), Qt::CaseInsensitive) >= 0;
}

QString updateWindow::screenful(const QString& text, int lines, int charsPerLine) {
    charsPerLine = std::max(1, charsPerLine);
    qsizetype from = 0;
    // Counts screen rows line by line: a line takes its length divided by charsPerLine, rounded
    // up, and an empty line still takes one row.
    while (from <= text.size() && lines > 0) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const qsizetype length = end - from;
        const qsizetype rows = std::max<qsizetype>(1, (length + charsPerLine - 1) / charsPerLine);
        if (rows > lines) {
            // Part of this line fits; the cut is marked.
            return text.left(from + qsizetype(lines) * charsPerLine) + QStringLiteral("…");
        }
        lines -= int(rows);
        from = end + 1;
    }
    // The last line ended at text.size(), so from went one past it and everything fit.
    if (from > text.size())
        return text;
    // The rows ran out with text left over; the newline before that text is dropped and the cut
    // marked.
    return text.left(std::max<qsizetype>(0, from - 1)) + QStringLiteral("…");
}

namespace {
// The leading number of a version field; empty or not a number: 0.
qint64 leadingNumber(QStringView field) {
    field = field.trimmed();
    qint64 value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // The cap at 2^40 keeps a long run of digits from overflowing. "10rc1" gives 10, and "" or
        // "x" gives 0.
        value = std::min<qint64>(value * 10 + (c.unicode() - '0'), qint64(1) << 40);
    }
    return value;
}
}  // namespace

bool updateWindow::isReadable(const QString& published) {
    const QStringView first = QStringView(published).split(QLatin1Char('.')).value(0).trimmed();
    return !first.isEmpty() && first[0] >= QLatin1Char('0') && first[0] <= QLatin1Char('9');
}

// Fields compare as numbers, not as text: "2.10" against a running 2.9 gives 10 > 9, so not
// current. Missing fields count as 0, so "2.1" equals a running 2.1.0 and is current.
bool updateWindow::isCurrent(const QString& published, const ProgramVersion& running) {
    const QList<QStringView> fields = QStringView(published).split(QLatin1Char('.'));
    const int mine[3] = {running.major, running.minor, running.patch};
    for (int i = 0; i < 3; ++i) {
        const qint64 theirs = i < fields.size() ? leadingNumber(fields[i]) : 0;
        if (theirs != mine[i])
            return theirs < mine[i];  // an older publication is nothing to offer
    }
    return true;
}

void updateWindow::hp_PageReceived(const QString&, int status, const HTTPSocket::Headers&,
                                   const QByteArray& content) {
    // An empty answer or one that is not text says nothing about versions:
    // the check failed, and the HTTP status says how.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString document = utf8(content);
    // The HTTP status goes out as the error code, so an empty 200 answer reports code 200.
    if (content.isEmpty() || utf8.hasError() || content.contains('\0')) {
        hp_Error(status);
        return;
    }
    // An answer without a readable version (an error page, a 404) is no
    // update document either.
    const QString v = returnValue(document, QStringLiteral("CurrentVersion"));
    if (!hasElement(document, QStringLiteral("CurrentVersion")) || !isReadable(v)) {
        hp_Error(status);
        return;
    }
    const QString d = returnValue(document, QStringLiteral("Description"));
    // Only "Yes", in any case, makes the upgrade free; a missing or other value makes it paid.
    const bool free =
        returnValue(document, QStringLiteral("Free")).compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
    ProgressBar1->hide();
    if (isCurrent(v, running)) {
        StaticText1->setText(tr("This version is current."));
        StaticText1->repaint();
        // A check the user asked for is answered even when there is nothing new; an automatic one
        // closes without a word.
        if (!automaticCheck)
            platform().dialogs->msgBox(tr("You are using the current version. No update is available."));
        close();
    } else {
        // The document's download address is not read, so the empty string sends the OK button to
        // the maker's web site.
        askUpgrade(v, d, QString(), free);
    }
}

void updateWindow::askUpgrade(const QString& version, const QString& description,
                              const QString& downloadAddress, bool free) {
    MessageDialogOptions spec;
    spec.title = tr("New version available!");
    spec.message = tr("Version %1 is now available. (You are using version %2.) ").arg(version, running.text);
    if (free)
        spec.message +=
            tr("This is a free upgrade. Would you like to automatically download this update (using "
               "your web browser)?");
    else
        spec.message +=
            tr("This is a paid upgrade. Would you like to automatically download the trial version "
               "(using your web browser)?");
    // A description longer than a screenful would push the buttons off
    // the screen: half the screen's height of it is shown.
    const QFontMetrics metrics(font());
    // Half the screen's height in text lines, at least 3: 1080 px and 18 px spacing give 540 / 18
    // = 30 lines. The rows are about 400 px wide: 400 / 8 px gives 50 characters, at least 20.
    const int lines =
        std::max(3, platform().desktop->availableSize().height() / 2 / std::max(1, metrics.lineSpacing()));
    const int charsPerLine = std::max(20, 400 / std::max(1, metrics.averageCharWidth()));
    spec.explanation = screenful(description, lines, charsPerLine);
    spec.icon = MessageDialogOptions::Question;
    spec.cancelVisible = true;
    spec.alternateVisible = true;
    spec.alternateCaption = tr("Go to Website");
    spec.actionCaption = tr("OK");
    spec.cancelCaption = tr("Cancel");
    switch (platform().dialogs->messageDialog(spec)) {
        case Dialogs::Button::Cancel:
            close();
            break;
        case Dialogs::Button::Action:
            // No download address is published: the web site offers the download.
            openLink(downloadAddress.isEmpty() ? makerWebSite() : downloadAddress);
            close();
            break;
        case Dialogs::Button::Alternate:
            // Opens the web site without closing, so the window stays open after this button.
            openLink(makerWebSite());
            break;
    }
}

void updateWindow::hp_Error(int code) {
    platform().desktop->beep();
    platform().dialogs->msgBox(
        tr("There was a communication error with the website. Please try again later. (Code: %1)").arg(code));
    close();
}

void updateWindow::PushButton1_Action() { close(); }
