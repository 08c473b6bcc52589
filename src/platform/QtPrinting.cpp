// The printing module. Printing through QPrinter: page graphics on a
// QPainter, and a styled-text printer that lays a QTextDocument out for
// the printer and hands it out block by block; the print dialog.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

namespace {

class QtStyledTextPrinter final : public StyledTextPrinter {
public:
    QtStyledTextPrinter(const QTextDocument& text, double width, QPainter& painter, double pointToDevice)
        : doc_(text.clone()), painter_(painter), k_(pointToDevice), width_(width * pointToDevice) {
        doc_->setDefaultFont(text.defaultFont());
        // Lay out with the printer's font metrics, so lines break where they print.
        doc_->documentLayout()->setPaintDevice(painter.device());
        doc_->setDocumentMargin(0);
        // Tab stops are in screen pixels; the layout scales them to the printer.
        doc_->setDefaultTextOption(text.defaultTextOption());
        doc_->setTextWidth(width_);

        QAbstractTextDocumentLayout* layout = doc_->documentLayout();
        // Empty paragraphs at the end print nothing: a text that ends with a
        // line break must not spill onto a page of its own.
        QTextBlock last = doc_->lastBlock();
        while (last.isValid() && last.text().trimmed().isEmpty() && last != doc_->begin())
            last = last.previous();
        for (QTextBlock block = doc_->begin(); block.isValid() && block.blockNumber() <= last.blockNumber();
             block = block.next()) {
            const QRectF box = layout->blockBoundingRect(block);
            const QTextLayout* lines = block.layout();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const double top = box.top() + line.y();
                lines_.push_back({top, top + line.height()});
            }
        }
    }

    void DrawBlock(double x, double y, double height) override {
        if (Eof())
            return;
        const double top = lines_[next_].top;
        const double limit = top + height * k_;
        size_t end = next_ + 1;  // a line taller than the block still goes, alone
        while (end < lines_.size() && lines_[end].bottom <= limit)
            ++end;
        const QRectF part(0, top, width_, lines_[end - 1].bottom - top);

        painter_.save();
        painter_.translate(x * k_, y * k_ - top);
        painter_.setClipRect(part, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        // Lines that only touch the block's edges belong to the blocks before and after.
        context.clip = part.adjusted(0, 0.5, 0, -0.5);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc_->documentLayout()->draw(&painter_, context);
        painter_.restore();
        next_ = end;
    }

    bool Eof() const override { return next_ >= lines_.size(); }

private:
    struct Line {
        double top;
        double bottom;
    };
    std::unique_ptr<QTextDocument> doc_;
    QPainter& painter_;
    double k_;
    double width_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

class QtPageGraphics final : public PageGraphics {
public:
    explicit QtPageGraphics(QPrinter& printer) : printer_(printer) {}

    bool begin() {
        printer_.setPageMargins(QMarginsF(PaperMargin, PaperMargin, PaperMargin, PaperMargin),
                                QPageLayout::Point);
        if (!painter_.begin(&printer_))
            return false;
        k_ = printer_.resolution() / 72.0;
        const QRectF paper = printer_.pageLayout().paintRect(QPageLayout::Point);
        const double fit = std::min({1.0, paper.width() / PageWidth, paper.height() / PageHeight});
        painter_.scale(fit, fit);
        return true;
    }

    void TextFont(const QString& family) override { font_.setFamily(desktopFamily(family)); }
    void TextSize(double points) override { font_.setPointSizeF(points); }
    void Bold(bool bold) override { font_.setBold(bold); }
    void ForeColor(const QColor& color) override { color_ = color; }

    void DrawString(const QString& text, double x, double y) override {
        painter_.setFont(font_);
        painter_.setPen(color_);
        painter_.drawText(QPointF(x * k_, y * k_), text);
    }

    void NextPage() override { printer_.newPage(); }

    std::unique_ptr<StyledTextPrinter> styledTextPrinter(const QTextDocument& text, double width) override {
        return std::make_unique<QtStyledTextPrinter>(text, width, painter_, k_);
    }

private:
    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QColor color_ = Qt::black;
    double k_ = 1;
};

class QtPrinting final : public Printing {
public:
    std::unique_ptr<PageGraphics> openPages(QPrinter& printer) override {
        auto pages = std::make_unique<QtPageGraphics>(printer);
        if (!pages->begin())
            return nullptr;
        return pages;
    }
};

QtPrinting printing;

const PrintingModuleTable table{[](const QString& docName) {
                                    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
                                    printer->setDocName(docName);
                                    return printer;
                                },
                                [](QPrinter& printer) {
                                    QPrintDialog dialog(&printer);
                                    ModalBox open;
                                    return dialog.exec() == QDialog::Accepted;
                                },
                                &printing};

}  // namespace

RECALLO_PROVIDE_MODULE(Module::Printing, table);
