/*
 * Test doubles for dialogs, printing and folders. Each FakeDialogs call holds a ModalBox for its
 * span, records what it was asked, and returns the next queued answer, or a fixed default once
 * that queue is empty. FakePrinting opens page graphics that record each drawn string and styled
 * text block, with the font, size and bold in effect at the time, onto the last of its pages.
 * FakeFolders lays out its folders under root.
 */
#include "support/Fakes.h"

#include <QDir>
#include <QTextDocument>

namespace {
// Pops the front answer; an empty queue gives the fallback, so a test queues only the answers it
// cares about.
template <class T>
T takeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
}  // namespace

void FakeDialogs::msgBox(const QString& text) {
    ModalBox open;
    messages.append(text);
    if (onMessage)
        onMessage(text);
}

int FakeDialogs::msgBoxButtons(const QString& text, int code, const QString&) {
    ModalBox open;
    messages.append(text);
    buttonCodes.append(code);
    if (onMessage)
        onMessage(text);
    // With nothing queued the answer is Ok.
    return takeOr(okCancelAnswers, MsgBox::Ok);
}

Dialogs::Button FakeDialogs::messageDialog(const MessageDialogOptions& spec) {
    ModalBox open;
    messages.append(spec.message);
    dialogs.append(spec);
    if (onMessage)
        onMessage(spec.message);
    // With nothing queued the answer is the action button.
    return takeOr(dialogAnswers, Button::Action);
}

bool FakeDialogs::selectColor(QColor& color, const QString& prompt) {
    ModalBox open;
    prompts.append(prompt);
    // An invalid colour, the default when nothing is queued, stands for a cancelled dialog and
    // leaves color unchanged.
    const QColor answer = takeOr(colorAnswers, QColor());
    if (!answer.isValid())
        return false;
    color = answer;
    return true;
}

QString FakeDialogs::getOpenFile(const QString& folder, const QString& title) {
    ModalBox open;
    fileDialogTitles.append(title);
    fileDialogFolders.append(folder);
    // An empty path when nothing is queued.
    return takeOr(openFileAnswers, QString());
}

QString FakeDialogs::getSaveFile(const QString& folder, const QString& title) {
    ModalBox open;
    fileDialogTitles.append(title);
    fileDialogFolders.append(folder);
    return takeOr(saveFileAnswers, QString());
}

bool FakeDialogs::printDialog(QPrinter& printer) {
    ModalBox open;
    ++printDialogs;
    if (onPrintDialog)
        onPrintDialog(printer);
    // The print dialog is accepted unless a test queues false.
    return takeOr(printAnswers, true);
}

namespace {
class FakeStyledTextPrinter final : public StyledTextPrinter {
public:
    FakeStyledTextPrinter(QStringList lines, int perBlock,
                          std::function<void(const QString&, double, double, double)> draw)
        : lines_(std::move(lines)), perBlock_(perBlock), draw_(std::move(draw)) {}
    void DrawBlock(double x, double y, double height) override {
        // Takes up to perBlock_ lines from where the last block ended; 5 lines at 2 per block draw
        // 2, 2 and 1, after which Eof is true.
        const QStringList block = lines_.mid(next_, perBlock_);
        next_ += int(block.size());
        draw_(block.join(QLatin1Char('\n')), x, y, height);
    }
    bool Eof() const override { return next_ >= lines_.size(); }

private:
    QStringList lines_;
    int perBlock_;
    std::function<void(const QString&, double, double, double)> draw_;
    int next_ = 0;
};

class FakePageGraphics final : public PageGraphics {
public:
    explicit FakePageGraphics(FakePrinting& printing) : printing_(printing) {
        // Opening starts a page, so pages.last() exists for the first draw.
        printing_.pages.append(PrintedPage());
    }
    void TextFont(const QString& family) override { font_ = family; }
    void TextSize(double points) override { size_ = points; }
    void Bold(bool bold) override { bold_ = bold; }
    void ForeColor(const QColor& color) override { printing_.colors.append(color); }
    void DrawString(const QString& text, double x, double y) override {
        printing_.pages.last().append(PrintedItem{PrintedItem::String, text, x, y, 0, font_, size_, bold_});
    }
    void NextPage() override { printing_.pages.append(PrintedPage()); }
    std::unique_ptr<StyledTextPrinter> styledTextPrinter(const QTextDocument& text, double) override {
        return std::make_unique<FakeStyledTextPrinter>(
            text.toPlainText().split(QLatin1Char('\n')), printing_.linesPerBlock,
            [this](const QString& block, double x, double y, double height) {
                printing_.pages.last().append(
                    PrintedItem{PrintedItem::Block, block, x, y, height, font_, size_, bold_});
            });
    }

private:
    FakePrinting& printing_;
    QString font_;
    double size_ = 0;
    bool bold_ = false;
};
}  // namespace

std::unique_ptr<PageGraphics> FakePrinting::openPages(QPrinter&) {
    // A failed open returns no graphics and does not count a job.
    if (failToOpen)
        return nullptr;
    ++jobs;
    return std::make_unique<FakePageGraphics>(*this);
}

// This constructor creates only the two Documents folders; prefs and data are set as paths without
// being made.
FakeFolders::FakeFolders()
    : prefs(root.filePath(QStringLiteral("prefs"))),
      documents(root.filePath(QStringLiteral("Documents"))),
      startupDocuments(root.filePath(QStringLiteral("volume/Documents"))),
      data(root.filePath(QStringLiteral("data"))) {
    QDir().mkpath(documents);
    QDir().mkpath(startupDocuments);
}
